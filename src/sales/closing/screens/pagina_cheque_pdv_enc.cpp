/*
 * Builds the cheque page of the closing screen and ties its controls to the engine. The rows come
 * first, because every later step finds its control by name in the screen's registry. Limits,
 * masks and read-only boxes are set next, then the signals are connected. Events pass through
 * Tela.Protegido to the cheque topic, except the capture button, which goes to the checks topic.
 * Nothing touches the engine while the page is being built.
 */
#include "core/screens/controles_nomeados.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs Acao when the watched box takes the focus.
class TChequeAoEntrar : public QObject {
public:
    // Dono becomes the QObject parent and frees the filter with it. The constructor does not
    // install the filter, so the caller has to pass it to installEventFilter.
    TChequeAoEntrar(QObject* Dono, std::function<void()> Acao) : QObject(Dono), acao_(std::move(Acao)) {}
    bool eventFilter(QObject* Alvo, QEvent* Evento) override
    {
        // The filter sees FocusIn before the box does, so the action runs ahead of the box's own
        // focus handling. The action is called without a test for empty, so a callable must be
        // given.
        if (Evento->type() == QEvent::FocusIn)
            acao_();
        return QObject::eventFilter(Alvo, Evento);
    }

private:
    std::function<void()> acao_;
};

}  // namespace

QWidget* paginasPDVEnc::Cheque(TFPDVEnc& Tela)
{
    TControlesNomeados& ctl = Tela.Controles();
    auto* p = new QWidget;
    p->setObjectName(u"TabCheque"_s);
    auto* c = new QVBoxLayout(p);
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Emissão"_s).campo(u"Dt_Emissao"_s, 90).rotulo(u"Entrada"_s).campo(u"Dt_Entrada"_s, 90);
        l.campo(u"Prazo"_s, 90).campo(u"Pagamento"_s, 80);
    }
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Cliente"_s).campo(u"CodClienteCh"_s, 80).campo(u"MostraCliente1"_s, 330);
    }
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Sacado"_s).campo(u"Sacado"_s, 330);
    }
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Cód. Banco"_s).campo(u"CodBanco"_s, 50).rotulo(u"Nome do Banco"_s).campo(u"Banco"_s, 180);
        l.rotulo(u"Cód. Agência"_s).campo(u"CodAgen"_s, 60);
    }
    {
        TLinhaControles l(p, ctl, c);
        l.rotulo(u"Conta"_s).campo(u"Conta"_s, 130).rotulo(u"Número do Cheque"_s).campo(u"NumCheque"_s, 90);
        auto* valor = new TNumEdit(p);
        valor->SetDecimals(2);
        valor->SetShowSeparator(true);
        l.rotulo(u"Valor"_s).junta(valor, u"ValorCh"_s, 100);
    }
    {
        TLinhaControles l(p, ctl, c);
        l.botao(u"BtOkCh"_s, u"Ok"_s).botao(u"BtCancCh"_s, u"Cancelar"_s).botao(u"btCaptura"_s, u"Captura Che&ques"_s);
    }
    auto* nota = new QLabel(u"Caso a venda tenha acréscimo favor informar acréscimo antes de gerar os Cheques ou "
                            "informe este valor com o acréscimo."_s,
                            p);
    nota->setWordWrap(true);
    c->addWidget(nota);
    c->addStretch();

    // The cast is unchecked: the name must belong to a line edit already placed in one of the rows
    // above. ValorCh qualifies because TNumEdit is a QLineEdit.
    const auto edit = [&ctl](const QString& Nome) { return static_cast<QLineEdit*>(ctl.Controle(Nome)); };
    for (const QString& n : {u"Dt_Emissao"_s, u"Dt_Entrada"_s})
        edit(n)->setInputMask(u"99/99/9999;_"_s);
    // The term and the kind of payment come from the two dates.
    for (const QString& n : {u"Prazo"_s, u"Pagamento"_s, u"MostraCliente1"_s}) {
        // Read-only still allows focus, so NoFocus is what keeps Tab and the mouse from stopping
        // here. The engine can still write the text by name.
        edit(n)->setReadOnly(true);
        edit(n)->setFocusPolicy(Qt::NoFocus);
        ctl.Controle(n)->setEnabled(false);
    }
    // The limit also cuts text set by the program: a client name of 50 characters put in
    // MostraCliente1 keeps its first 45.
    for (const auto& [nome, tamanho] : {std::pair{u"CodClienteCh"_s, 8}, {u"MostraCliente1"_s, 45}, {u"Sacado"_s, 45},
                                        {u"CodBanco"_s, 4}, {u"Banco"_s, 20}, {u"CodAgen"_s, 5}, {u"Conta"_s, 15},
                                        {u"NumCheque"_s, 9}}) {
        edit(nome)->setMaxLength(tamanho);
        TFuncoesTela::ManterMaiusculas(edit(nome));
    }

    // The engine is made after the pages: each handler reaches it when it runs.
    const auto ch = [&Tela]() -> TChequesPDVEnc& { return Tela.Motor().Cheques(); };
    // editingFinished comes both from Enter and from losing the focus, and SaiuComEnter lets only
    // the first kind through to the exit check. For the two dates Qt also holds the signal back
    // until the mask is filled, so those exits start from eight typed digits.
    const auto aoSair = [&Tela](QLineEdit* Campo, std::function<void()> Acao) {
        QObject::connect(Campo, &QLineEdit::editingFinished, &Tela, [&Tela, Acao] {
            if (Tela.SaiuComEnter())
                Tela.Protegido(Acao);
        });
    };
    aoSair(edit(u"Dt_Emissao"_s), [ch] { ch().Dt_EmissaoExit(); });
    aoSair(edit(u"Dt_Entrada"_s), [ch] { ch().Dt_EntradaExit(); });
    aoSair(edit(u"CodClienteCh"_s), [ch] { ch().CodClienteChExit(); });
    aoSair(edit(u"Sacado"_s), [ch] { ch().SacadoExit(); });
    aoSair(edit(u"CodBanco"_s), [ch] { ch().CodBancoExit(); });
    aoSair(edit(u"Banco"_s), [ch] { ch().BancoExit(); });
    aoSair(edit(u"CodAgen"_s), [ch] { ch().CodAgenExit(); });
    aoSair(edit(u"Conta"_s), [ch] { ch().ContaExit(); });
    aoSair(edit(u"NumCheque"_s), [ch] { ch().NumChequeExit(); });
    aoSair(edit(u"ValorCh"_s), [ch] { ch().ValorChExit(); });
    edit(u"Dt_Emissao"_s)->installEventFilter(
        new TChequeAoEntrar(p, [&Tela, ch] { Tela.Protegido([ch] { ch().Dt_EmissaoEnter(); }); }));
    // The page owns this filter, and the box it watches is on the same page.
    edit(u"ValorCh"_s)->installEventFilter(
        new TChequeAoEntrar(p, [&Tela, ch] { Tela.Protegido([ch] { ch().ValorChEnter(); }); }));

    const auto aoClicar = [&Tela, &ctl](const QString& Botao, std::function<void()> Acao) {
        // Tela is the context object, so the connection ends with the screen and the captured
        // reference is not used after it.
        QObject::connect(static_cast<QPushButton*>(ctl.Controle(Botao)), &QPushButton::clicked, &Tela,
                         [&Tela, Acao] { Tela.Protegido(Acao); });
    };
    aoClicar(u"BtOkCh"_s, [ch] { ch().BtOkChClick(); });
    aoClicar(u"BtCancCh"_s, [ch] { ch().BtCancChClick(); });
    aoClicar(u"btCaptura"_s, [&Tela] { Tela.Motor().Checagens().btCapturaClick(); });
    // The page is returned without a parent, so the caller has to place it in a container that
    // will own it.
    return p;
}
