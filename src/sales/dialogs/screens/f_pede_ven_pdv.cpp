/*
 * Asks for a seller by code or by name and gives back the code confirmed with OK. The code box and
 * the lookup list keep each other in step, with focus checks that stop one from overwriting the
 * other. Leaving either with Enter, pressing OK and closing the form all go through
 * CodPedeVendExit2(), which has the code validated. PedeVendedor() runs the form modally and is
 * what Registrar() hands to the registry.
 */
#include "sales/dialogs/screens/f_pede_ven_pdv.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "sales/dialogs/pede_vendedor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString kCodigoEmBranco = u"Código do vendedor não pode ficar em branco!"_s;
}

TFPedeVenPdv::TFPedeVenPdv(QWidget* Pai) : TFrmBasico(Pai), vendend_(std::make_unique<TPedeVendedor>(ConexaoPrincipal()))
{
    setObjectName(u"FPedeVenPdv"_s);
    setWindowTitle(u"Informe o Vendedor"_s);
    auto* geral = new QVBoxLayout(this);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Vendedor"_s)
        .campo(u"CodPedeVend"_s, 70)
        .lista(u"MostraPedeVend"_s, 260, false);
    TLinhaControles(this, controles_, geral).botao(u"BtOK"_s, u"OK"_s);
    CodPedeVend = static_cast<QLineEdit*>(controles_.Controle(u"CodPedeVend"_s));
    MostraPedeVend = static_cast<QComboBox*>(controles_.Controle(u"MostraPedeVend"_s));
    BtOK = static_cast<QPushButton*>(controles_.Controle(u"BtOK"_s));
    CodPedeVend->setMaxLength(13);
    BtOK->setAutoDefault(false);
    setTabOrder(CodPedeVend, MostraPedeVend);
    setTabOrder(MostraPedeVend, BtOK);

    QList<QPair<QString, QString>> lista;
    for (const auto& [codigo, nome] : vendend_->Vendend())
        lista.append({codigo.trimmed(), nome.trimmed()});
    controles_.DefinirLista(u"MostraPedeVend"_s, lista);

    connect(BtOK, &QPushButton::clicked, this, &TFPedeVenPdv::BtOKClick);
    // The lookup follows the code typed; a seller picked in it fills the code.
    connect(CodPedeVend, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        // While a seller is being picked in the open list, the code box has no focus, so the code
        // filled in from the list is not written back into it.
        if (CodPedeVend->hasFocus() || !ListaAberta())
            controles_.DefinirTexto(u"MostraPedeVend"_s, Texto);
    });
    connect(MostraPedeVend, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // Only a pick made by the clerk fills the code. When typing moves the lookup, the focus is
        // in the code box and the typed text is left alone.
        if (MostraPedeVend->hasFocus())
            CodPedeVend->setText(controles_.Texto(u"MostraPedeVend"_s));
    });
    connect(MostraPedeVend, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!UltimaTeclaEsc() && !UltimaTeclaEnter())
            FocaProximo(true);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget* Depois) {
        // Enter on an empty code box moves into the lookup, which opens its list. Returning here
        // skips the check, as there is no code yet.
        if (Depois == MostraPedeVend && UltimaTeclaEnter() && CodPedeVend->text().isEmpty()) {
            MostraPedeVend->showPopup();
            return;
        }
        // Leaving by Tab or mouse does not check the code; OK or closing the form does so later.
        if ((Antes == CodPedeVend || Antes == MostraPedeVend) && UltimaTeclaEnter())
            CodPedeVendExit2();
    });
}

TFPedeVenPdv::~TFPedeVenPdv() = default;

void TFPedeVenPdv::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    Confirmado = false;
    if (CodPedeVend->text().isEmpty())
        CodPedeVend->setFocus();
    else
        BtOK->setFocus();
}

bool TFPedeVenPdv::CodPedeVendExit2()
{
    if (CodPedeVend->isEnabled() && !CodPedeVend->text().isEmpty()) {
        QString codigo = CodPedeVend->text();
        // The code is validated in a local copy, and the box then takes the string as
        // ValidaCodigo() leaves it.
        const std::optional<QString> falha = vendend_->ValidaCodigo(codigo);
        if (falha) {
            TMessageUtil::MostrarAlerta(*falha);
            CodPedeVend->clear();
            CodPedeVend->setFocus();
            return false;
        }
        CodPedeVend->setText(codigo);
        controles_.DefinirTexto(u"MostraPedeVend"_s, codigo);
    }
    // An empty code passes with true, so callers test for blank themselves. After Enter on an
    // empty box the focus stays where it is, which leaves the lookup's list usable.
    if (!BtOK->hasFocus() && (!CodPedeVend->text().isEmpty() || !UltimaTeclaEnter()))
        BtOK->setFocus();
    return true;
}

void TFPedeVenPdv::BtOKClick()
{
    if (!CodPedeVendExit2())
        return;
    if (CodPedeVend->text().isEmpty()) {
        TMessageUtil::MostrarAlerta(kCodigoEmBranco);
        CodPedeVend->setFocus();
        return;
    }
    Confirmado = true;
    CodVendedor = CodPedeVend->text();
    accept();
}

bool TFPedeVenPdv::podeFechar()
{
    // Blank is tested first because CodPedeVendExit2() accepts it. Closing with a valid code still
    // leaves Confirmado false.
    if (CodPedeVend->text().isEmpty()) {
        TMessageUtil::MostrarAlerta(kCodigoEmBranco);
        CodPedeVend->setFocus();
        return false;
    }
    return CodPedeVendExit2();
}

void TFPedeVenPdv::reject()
{
    if (podeFechar())
        TFrmBasico::reject();
}

void TFPedeVenPdv::PedeVendedor(bool& Confirmado, const QString& CodInicial, QString& CodVendedor)
{
    TFPedeVenPdv tela;
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    if (!CodInicial.isEmpty())
        tela.CodPedeVend->setText(CodInicial);
    dialogoModal::executar(tela);
    // Both outputs are overwritten in either case: without OK, CodVendedor comes back empty, not
    // as CodInicial.
    Confirmado = tela.Confirmado;
    CodVendedor = tela.CodVendedor;
}

void TFPedeVenPdv::Registrar()
{
    Registro<TDialogoPedeVendedor>::registrar(&TFPedeVenPdv::PedeVendedor);
}
