/*
 * Takes a product's four measures, shows the resulting quantity as they are typed and returns them
 * once accepted. Medir() sets up the rules for a unit in medidas_ and runs the form; FMedidas()
 * wraps it for callers that pass the measures in and out. Typing refreshes the quantity panel
 * through mostraQuantidade(), while leaving a box with Enter, or pressing OK, sends it through
 * VerificaCampo(). A refusal shows its message and puts the focus back on the box.
 */
#include "sales/dialogs/screens/med_prod.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/entryform/engine/dialogos_vendas_dig_em_nf.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order in which OK checks the boxes. Thickness comes before width here, unlike on the screen,
// and the first refusal stops the check.
const std::initializer_list<TMedidasProduto::Campo> kCamposMedidas{
    TMedidasProduto::Campo::NumPecas, TMedidasProduto::Campo::Comprimento, TMedidasProduto::Campo::Espessura,
    TMedidasProduto::Campo::Largura};

}  // namespace

// The rules object starts with an empty unit because FMedidas() fills the boxes before Medir()
// runs, and each text change already calls mostraQuantidade(), which needs medidas_.
TFMedProd::TFMedProd(QWidget* Pai) : TFrmBasico(Pai), medidas_(std::make_unique<TMedidasProduto>(QString()))
{
    setObjectName(u"FMedProd"_s);
    setWindowTitle(u"Medidas"_s);
    auto* geral = new QVBoxLayout(this);
    auto* formulario = new QFormLayout;
    const auto campo = [&](const QString& Nome, const QString& Rotulo, QLabel** Legenda) {
        auto* e = new TNumEdit(this);
        e->setObjectName(Nome);
        e->SetDecimals(3);
        e->setFixedWidth(120);
        auto* l = new QLabel(Rotulo, this);
        l->setBuddy(e);
        formulario->addRow(l, e);
        if (Legenda)
            *Legenda = l;
        // The slot reads all four boxes, so no text may change until the last of them has been
        // created.
        connect(e, &QLineEdit::textChanged, this, &TFMedProd::mostraQuantidade);
        return e;
    };
    NumPecas = campo(u"NumPecas"_s, u"&Nº de Peças"_s, nullptr);
    Comprimento = campo(u"Comprimento"_s, u"Co&mprimento"_s, nullptr);
    Largura = campo(u"Largura"_s, u"&Largura"_s, nullptr);
    Espessura = campo(u"Espessura"_s, u"&Espessura"_s, &lblEspessura);
    lblEspessura->setObjectName(u"lblEspessura"_s);
    geral->addLayout(formulario);
    auto* botoes = new QHBoxLayout;
    BtOk = new QPushButton(u"&Ok"_s, this);
    BtOk->setObjectName(u"BtOk"_s);
    BtCancelar = new QPushButton(u"&Cancelar"_s, this);
    BtCancelar->setObjectName(u"BtCancelar"_s);
    for (QPushButton* b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    auto* barra = new QStatusBar(this);
    barra->setObjectName(u"StatusBar"_s);
    barra->setSizeGripEnabled(false);
    PainelQuantidade = new QLabel(barra);
    PainelQuantidade->setObjectName(u"PainelQuantidade"_s);
    barra->addWidget(PainelQuantidade, 1);
    geral->addWidget(barra);

    connect(BtOk, &QPushButton::clicked, this, &TFMedProd::BtOkClick);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Antes, QWidget*) {
        // Only leaving a box with Enter checks it. verificando_ blocks re-entry, because the
        // message and the setFocus() of a refusal change the focus again while the check is still
        // running.
        if (UltimaTecla != VK_RETURN || !isVisible() || verificando_)
            return;
        // The focus a refusal puts back is no field being left.
        verificando_ = true;
        for (TNumEdit* e : {NumPecas, Comprimento, Largura, Espessura})
            if (Antes == e)
                VerificaCampo(e);
        verificando_ = false;
    });
}

TFMedProd::~TFMedProd() = default;

TNumEdit* TFMedProd::campoDe(TMedidasProduto::Campo Qual) const
{
    switch (Qual) {
    case TMedidasProduto::Campo::NumPecas: return NumPecas;
    case TMedidasProduto::Campo::Comprimento: return Comprimento;
    case TMedidasProduto::Campo::Espessura: return Espessura;
    case TMedidasProduto::Campo::Largura: break;
    }
    return Largura;
}

TMedidasProduto::TValores TFMedProd::valores() const
{
    // The values are matched by position, so this order must stay the same as in TValores.
    return {NumPecas->Value(), Comprimento->Value(), Largura->Value(), Espessura->Value()};
}

void TFMedProd::mostraQuantidade()
{
    PainelQuantidade->setText(medidas_->TextoQuantidade(valores()));
}

void TFMedProd::esvazia()
{
    for (TNumEdit* e : {NumPecas, Comprimento, Largura, Espessura})
        e->clear();
    // Written last, because each clear() above can refresh the panel through textChanged.
    PainelQuantidade->setText(u"Quantidade: 0 "_s + medidas_->Unidade());
}

double TFMedProd::Medir(const QString& Unidade, bool Limpar)
{
    medidas_ = std::make_unique<TMedidasProduto>(Unidade);
    Espessura->setVisible(medidas_->EspessuraVisivel());
    lblEspessura->setVisible(medidas_->EspessuraVisivel());
    if (Limpar)
        esvazia();
    else
        mostraQuantidade();
    // Queued so that the focus is set once the modal loop is running, after the form has been
    // shown.
    QMetaObject::invokeMethod(
        this, [this] { if (NumPecas->isEnabled()) NumPecas->setFocus(); }, Qt::QueuedConnection);
    confirmado_ = dialogoModal::executar(*this) == QDialog::Accepted;
    if (!confirmado_)
        return 0;
    // Multiplies all four boxes: 10 pieces of 2 by 3 by 0,5 give 30. A hidden thickness counts
    // too, with the value the check left in its box. Cancelling returns 0, so Confirmado() is what
    // tells the two outcomes apart.
    return NumPecas->Value() * Comprimento->Value() * Espessura->Value() * Largura->Value();
}

bool TFMedProd::FMedidas(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                         double& Espessura)
{
    QPointer<TFMedProd> tela = new TFMedProd(QApplication::activeWindow());
    // The form starts empty only if all four measures are 0; a single one set, such as 5 pieces,
    // loads them all.
    const bool limpar = Pecas == 0 && Comprimento == 0 && Largura == 0 && Espessura == 0;
    if (!limpar) {
        tela->NumPecas->SetValue(Pecas);
        tela->Comprimento->SetValue(Comprimento);
        tela->Largura->SetValue(Largura);
        tela->Espessura->SetValue(Espessura);
    }
    tela->Medir(Unidade, limpar);
    // The parent window may have destroyed the form during the modal loop; the caller's measures
    // then stay untouched, as they do after a cancel.
    if (tela.isNull())
        return false;
    const bool ok = tela->Confirmado();
    if (ok) {
        Pecas = tela->NumPecas->Value();
        Comprimento = tela->Comprimento->Value();
        Largura = tela->Largura->Value();
        Espessura = tela->Espessura->Value();
    }
    tela->deleteLater();
    return ok;
}

void TFMedProd::Registrar()
{
    Registro<TDialogoMedidasDigEmNf>::registrar(&TFMedProd::FMedidas);
}

bool TFMedProd::recusa(TMedidasProduto::Campo Qual, const TMedidasProduto::TRecusa& Recusa)
{
    TNumEdit* e = campoDe(Qual);
    if (Recusa.Alerta)
        TMessageUtil::MostrarAlerta(Recusa.Mensagem);
    else
        TMessageUtil::MostrarInformacao(Recusa.Mensagem);
    if (Recusa.Limpa)
        e->clear();
    e->setFocus();
    return false;
}

bool TFMedProd::VerificaCampo(TNumEdit* Campo)
{
    for (TMedidasProduto::Campo c : kCamposMedidas) {
        if (campoDe(c) != Campo)
            continue;
        TMedidasProduto::TValores v = valores();
        const auto falha = medidas_->Verificar(c, v);
        // Verificar() receives the values in v and may change them; for a hidden thickness the
        // result is copied back to the box, since the clerk cannot fill it in.
        if (c == TMedidasProduto::Campo::Espessura && !medidas_->EspessuraVisivel())
            Espessura->SetValue(v.Espessura);
        return falha ? recusa(c, *falha) : true;
    }
    return true;
}

void TFMedProd::BtOkClick()
{
    // Checks every box again, as those left by Tab or mouse have not been checked yet.
    for (TMedidasProduto::Campo c : kCamposMedidas)
        if (!VerificaCampo(campoDe(c)))
            return;
    accept();
}

bool TFMedProd::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    const TMedidasProduto::TValores v = valores();
    // With any measure filled in, Esc only empties the form and returns to the first box; pressed
    // again on the empty form, it cancels.
    if (v.NumPecas != 0 || v.Comprimento != 0 || v.Largura != 0 || v.Espessura != 0) {
        esvazia();
        NumPecas->setFocus();
        return false;
    }
    reject();
    return false;
}
