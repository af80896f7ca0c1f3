/*
 * Builds the agreement page of the closing screen: a code with its lookup list, the member's data,
 * the value and two buttons. The controls are created and registered by name first, then limited
 * and connected. Typing a code, choosing from the list, leaving a field with Enter and pressing a
 * button all end in the agreements topic of the engine, called inside Tela.Protegido. A small
 * event filter opens the list when Enter is pressed with the code blank.
 */
#include "core/screens/controles_nomeados.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Enter on the card lookup with no code typed drops its list down.
class TConvenioListaAoEnter : public QObject {
public:
    // Only Dono owns the filter. Codigo is a borrowed pointer that must stay valid as long as the
    // list can receive keys; here both belong to the same page.
    TConvenioListaAoEnter(QObject* Dono, QLineEdit* Codigo) : QObject(Dono), codigo_(Codigo) {}
    bool eventFilter(QObject* Alvo, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            // Key_Return is the main key and Key_Enter the one on the keypad. The text is trimmed,
            // so a code of only spaces counts as blank.
            if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && codigo_->text().trimmed().isEmpty()) {
                if (auto* lista = qobject_cast<QComboBox*>(Alvo)) {
                    lista->showPopup();
                    // Returning true consumes the key, so neither the combo nor its parents get
                    // this Enter and the focus stays for the choice. With a code typed, the key
                    // follows its normal path.
                    return true;
                }
            }
        }
        return QObject::eventFilter(Alvo, Evento);
    }

private:
    QLineEdit* codigo_;
};

}  // namespace

QWidget* paginasPDVEnc::Convenio(TFPDVEnc& Tela)
{
    TControlesNomeados& ctl = Tela.Controles();
    auto* p = new QWidget;
    p->setObjectName(u"TabConvenio"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Convênio"_s).campo(u"Codigo"_s, 60).lista(u"MostraConvenio"_s, 280, false);
    }
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Matrícula"_s).campo(u"Matricula"_s, 130).rotulo(u"Conveniado"_s).campo(u"Conveniado"_s, 330);
    }
    {
        TLinhaControles l(p, ctl, c);
        auto* valor = new TNumEdit(p);
        valor->SetDecimals(2);
        valor->SetShowSeparator(true);
        l.rotulo(u"Valor"_s).junta(valor, u"ValorConv"_s, 100);
        l.botao(u"BtOkConv"_s, u"Ok"_s).botao(u"BtCancConv"_s, u"Cancelar"_s);
    }
    auto* nota = new QLabel(u"Caso a venda tenha acréscimo favor informar acréscimo antes de gerar o Convênio ou "
                            "informe este valor com o acréscimo."_s,
                            p);
    nota->setWordWrap(true);
    c->addWidget(nota);
    c->addStretch();

    const auto edit = [&ctl](const QString& Nome) { return static_cast<QLineEdit*>(ctl.Controle(Nome)); };
    QLineEdit* codigo = edit(u"Codigo"_s);
    codigo->setMaxLength(4);
    edit(u"Matricula"_s)->setMaxLength(12);
    edit(u"Conveniado"_s)->setMaxLength(50);
    TFuncoesTela::ManterMaiusculas(edit(u"Conveniado"_s));

    // The engine is made after the pages: each handler reaches it when it runs.
    const auto cv = [&Tela]() -> TConveniosPDVEnc& { return Tela.Motor().Convenios(); };
    auto* lista = static_cast<QComboBox*>(ctl.Controle(u"MostraConvenio"_s));
    // textChanged also fires when the program sets the code, unlike textEdited, so CodigoChange
    // runs for codes written by the engine too and must cope with being entered from there.
    QObject::connect(codigo, &QLineEdit::textChanged, &Tela,
                     [&Tela, cv] { Tela.Protegido([cv] { cv().CodigoChange(); }); });
    QObject::connect(codigo, &QLineEdit::editingFinished, &Tela, [&Tela, cv] {
        if (Tela.SaiuComEnter())
            Tela.Protegido([cv] { cv().CodigoExit(); });
    });
    // activated fires only on a user's choice, even of the item already current. The click step
    // runs before the close-up step, and both share one Protegido call, so an exception in the
    // first skips the second.
    QObject::connect(lista, &QComboBox::activated, &Tela,
                     [&Tela, cv] { Tela.Protegido([cv] {
                         cv().MostraConvenioClick();
                         cv().MostraConvenioCloseUp();
                     }); });
    lista->installEventFilter(new TConvenioListaAoEnter(p, codigo));
    // Losing the focus by mouse also emits editingFinished; the Enter test keeps that from running
    // the value check.
    QObject::connect(edit(u"ValorConv"_s), &QLineEdit::editingFinished, &Tela, [&Tela, cv] {
        if (Tela.SaiuComEnter())
            Tela.Protegido([cv] { cv().ValorConvExit(); });
    });
    QObject::connect(static_cast<QPushButton*>(ctl.Controle(u"BtOkConv"_s)), &QPushButton::clicked, &Tela,
                     [&Tela, cv] { Tela.Protegido([cv] { cv().BtOkConvClick(); }); });
    QObject::connect(static_cast<QPushButton*>(ctl.Controle(u"BtCancConv"_s)), &QPushButton::clicked, &Tela,
                     [&Tela, cv] { Tela.Protegido([cv] { cv().BtCancConvClick(); }); });
    return p;
}
