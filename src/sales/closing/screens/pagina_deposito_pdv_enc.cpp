// The page "Depósito em Conta": the store's bank, agency and account with
// their lookups, the deposit's document, value and history, and its two
// buttons. Each event is a short call into the deposit's topic class.
#include "core/screens/controles_nomeados.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/num_edit.h"
#include "sales/closing/deposito_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// A lookup that tells the deposit page when its list drops down.
class ListaDepositoPdvEnc : public QComboBox {
public:
    using QComboBox::QComboBox;
    // May stay empty, in which case the list simply opens. The bank list leaves it so.
    std::function<void()> AoAbrir;
    // showPopup is virtual, so a click, a key and a call from the program all pass here. The
    // callback runs before the base call, which lets it change the items in time for the list to
    // show them.
    void showPopup() override
    {
        if (AoAbrir)
            AoAbrir();
        QComboBox::showPopup();
    }
};

// Runs an action when the watched widget loses the focus, gets it, or is
// shown.
class EventosDepositoPdvEnc : public QObject {
public:
    // Dono only sets the lifetime; watching starts when installEventFilter is called, which
    // ligarEventoDepositoPdvEnc does.
    EventosDepositoPdvEnc(QObject* Dono, QEvent::Type Tipo, std::function<void()> Acao)
        : QObject(Dono), tipo_(Tipo), acao_(std::move(Acao))
    {
    }
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        // The action runs before the watched widget handles the event. The base call below then
        // lets the event go on, so the widget keeps its normal focus behaviour.
        if (Evento->type() == tipo_ && acao_)
            acao_();
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    QEvent::Type tipo_;
    std::function<void()> acao_;
};

// The watched control is also the filter's parent, so both go together and no pointer needs
// keeping. A control can carry several filters: the lookups have one for FocusIn and another for
// FocusOut, and neither blocks the other.
void ligarEventoDepositoPdvEnc(QWidget* Controle, QEvent::Type Tipo, std::function<void()> Acao)
{
    Controle->installEventFilter(new EventosDepositoPdvEnc(Controle, Tipo, std::move(Acao)));
}

}  // namespace

QWidget* paginasPDVEnc::Deposito(TFPDVEnc& Tela)
{
    // The deposit topic is fetched while the page is being built and the handlers keep this
    // reference. Motor() must therefore be ready before this call, and the topic must last as long
    // as the page's events.
    TDepositoPDVEnc& dep = Tela.Motor().Deposito();
    TControlesNomeados& controles = Tela.Controles();
    auto* p = new QWidget;
    p->setObjectName(u"TabDeposito"_s);
    p->setWindowTitle(u"Depósito em Conta"_s);
    auto* c = new QVBoxLayout(p);

    // The lookups are created by hand instead of through the row's lista, because the page needs
    // their own type to set AoAbrir. junta then places them in the row under a name, like the
    // other controls.
    auto* bancos = new ListaDepositoPdvEnc(p);
    auto* agencias = new ListaDepositoPdvEnc(p);
    auto* contas = new ListaDepositoPdvEnc(p);
    {
        TLinhaControles l(p, controles, c);
        l.rotulo(u"Banco:"_s).campo(u"CodBancoDep"_s, 60).junta(bancos, u"MostraBancoDep"_s, 220);
    }
    {
        TLinhaControles l(p, controles, c);
        l.rotulo(u"Agência:"_s).campo(u"CodAgenDep"_s, 70).junta(agencias, u"MostraAgenciaDep"_s, 220);
    }
    {
        TLinhaControles l(p, controles, c);
        l.rotulo(u"Conta:"_s).campo(u"ContaDep"_s, 120).junta(contas, u"MostraContaDep"_s, 170);
    }
    auto* valor = new TNumEdit(p);
    valor->SetDecimals(2);
    valor->SetShowSeparator(true);
    {
        TLinhaControles l(p, controles, c);
        l.rotulo(u"Nº Documento:"_s).campo(u"NumDoc"_s, 120);
        l.rotulo(u"Valor:"_s).junta(valor, u"ValorDeposito"_s, 110);
    }
    {
        TLinhaControles l(p, controles, c);
        l.rotulo(u"Histórico:"_s).campo(u"Historico"_s, 420);
    }
    {
        TLinhaControles l(p, controles, c);
        l.botao(u"BtOkDeposito"_s, u"Ok"_s, 90).botao(u"BtCancelarDeposito"_s, u"Cancelar"_s, 90);
    }
    auto* aviso =
        new QLabel(u"Atenção: Ao encerrar o faturamento, o histórico será gravado com o nº do PDV."_s, p);
    c->addWidget(aviso);
    auto* obs = new QLabel(u"OBS.:"_s, p);
    c->addWidget(obs);
    auto* acrescimo = new QLabel(u"Caso a venda tenha acréscimo favor informar acréscimo antes de gerar o Depósito "
                                 "ou informe este valor com o acréscimo."_s,
                                 p);
    acrescimo->setWordWrap(true);
    c->addWidget(acrescimo);
    c->addStretch(1);

    // Works only for names already placed in the rows above, and only for line edits, since the
    // cast is unchecked.
    const auto caixa = [&controles](const char* Nome) {
        return static_cast<QLineEdit*>(controles.Controle(QString::fromLatin1(Nome)));
    };
    // These limits apply to text set by the program as well as to typing, so a longer history
    // written by the engine is cut at 60 characters.
    caixa("CodBancoDep")->setMaxLength(4);
    caixa("CodAgenDep")->setMaxLength(5);
    caixa("NumDoc")->setMaxLength(10);
    TFuncoesTela::ManterMaiusculas(caixa("NumDoc"));
    caixa("Historico")->setMaxLength(60);
    for (QComboBox* lista : {static_cast<QComboBox*>(bancos), static_cast<QComboBox*>(agencias),
                             static_cast<QComboBox*>(contas)})
        lista->setEditable(false);

    TFPDVEnc* tela = &Tela;
    // Turns an action into a callable that runs it through the screen's Protegido. The result
    // outlives this function, so it holds the screen pointer and the action by value.
    const auto protegido = [tela](std::function<void()> Acao) {
        return [tela, Acao] { tela->Protegido(Acao); };
    };

    // Typing in the bank or agency code lifts the narrowing of the lists
    // below it.
    QObject::connect(caixa("CodBancoDep"), &QLineEdit::textEdited, p, protegido([&dep] { dep.CodBancoDepChange(); }));
    // textEdited fires for typing but not for setText, so a code filled in by the program does not
    // count as the user changing it.
    QObject::connect(caixa("CodAgenDep"), &QLineEdit::textEdited, p, protegido([&dep] { dep.CodAgenDepChange(); }));

    // Leaving a field: each exit checks only when left with Enter.
    ligarEventoDepositoPdvEnc(caixa("CodBancoDep"), QEvent::FocusOut, protegido([&dep] { dep.CodBancoDepExit(); }));
    // The code box and its lookup share one exit handler. Going from the box to the list and then
    // onward runs it twice, once for each control left.
    ligarEventoDepositoPdvEnc(bancos, QEvent::FocusOut, protegido([&dep] { dep.CodBancoDepExit(); }));
    ligarEventoDepositoPdvEnc(caixa("CodAgenDep"), QEvent::FocusOut, protegido([&dep] { dep.CodAgenDepExit(); }));
    ligarEventoDepositoPdvEnc(agencias, QEvent::FocusOut, protegido([&dep] { dep.CodAgenDepExit(); }));
    ligarEventoDepositoPdvEnc(caixa("ContaDep"), QEvent::FocusOut, protegido([&dep] { dep.ContaDepExit(); }));
    ligarEventoDepositoPdvEnc(contas, QEvent::FocusOut, protegido([&dep] { dep.ContaDepExit(); }));
    ligarEventoDepositoPdvEnc(caixa("NumDoc"), QEvent::FocusOut, protegido([&dep] { dep.NumDocExit(); }));
    // FocusOut is broader than editingFinished: it also arrives when a popup opens or the window
    // loses activation. The exit methods are called in those cases too, so the decision whether to
    // check cannot be made by the event alone.
    ligarEventoDepositoPdvEnc(valor, QEvent::FocusOut, protegido([&dep] { dep.ValorDepositoExit(); }));

    // Entering a lookup with Enter over an empty code drops its list down;
    // the agency and account lists narrow to the codes typed as they drop.
    ligarEventoDepositoPdvEnc(bancos, QEvent::FocusIn, protegido([&dep, bancos] {
                            // The topic decides whether the list should open, and the page only
                            // carries out the answer.
                            if (dep.MostraBancoDepEnter())
                                bancos->showPopup();
                        }));
    ligarEventoDepositoPdvEnc(agencias, QEvent::FocusIn, protegido([&dep, agencias] {
                            // This reaches the override above, so the order is
                            // MostraAgenciaDepEnter, then MostraAgenciaDepDropDown through
                            // AoAbrir, then the list itself. The account list follows the same
                            // path.
                            if (dep.MostraAgenciaDepEnter())
                                agencias->showPopup();
                        }));
    ligarEventoDepositoPdvEnc(contas, QEvent::FocusIn, protegido([&dep, contas] {
                            if (dep.MostraContaDepEnter())
                                contas->showPopup();
                        }));
    agencias->AoAbrir = protegido([&dep] { dep.MostraAgenciaDepDropDown(); });
    contas->AoAbrir = protegido([&dep] { dep.MostraContaDepDropDown(); });
    // activated reports only choices made by the user, so selecting an item from code does not run
    // the click handlers.
    QObject::connect(bancos, &QComboBox::activated, p, protegido([&dep] { dep.MostraBancoDepClick(); }));
    QObject::connect(agencias, &QComboBox::activated, p, protegido([&dep] { dep.MostraAgenciaDepClick(); }));
    QObject::connect(contas, &QComboBox::activated, p, protegido([&dep] { dep.MostraContaDepClick(); }));

    // The page is the context object here, so these connections end when it is destroyed.
    QObject::connect(static_cast<QPushButton*>(controles.Controle(u"BtOkDeposito"_s)), &QPushButton::clicked, p,
                     protegido([&dep] { dep.BtOkDepositoClick(); }));
    QObject::connect(static_cast<QPushButton*>(controles.Controle(u"BtCancelarDeposito"_s)), &QPushButton::clicked,
                     p, protegido([&dep] { dep.BtCancelarDepositoClick(); }));

    // Each time the page is shown, the history starts from its default.
    ligarEventoDepositoPdvEnc(p, QEvent::Show, protegido([&dep] { dep.TabDepositoShow(); }));
    // No parent has been set; ownership passes to whoever places the page.
    return p;
}
