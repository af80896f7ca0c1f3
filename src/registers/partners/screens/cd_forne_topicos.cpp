// Where the supplier register's window makes the topic objects its engine
// hands over to, and hands every event of the "Dados" controls to the
// topic it belongs to.
#include "registers/partners/screens/aba_historico_fornecedor.h"
#include "registers/partners/screens/cd_forne.h"
#include "registers/partners/screens/cd_forne_portas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

// Needs the finished screen, because the new object puts its widgets into it at once. As ligacoes_
// is declared before motor_, the engine is destroyed first, while the topics it reaches still
// exist.
void TFCdForne::criarTopicos()
{
    ligacoes_ = std::make_unique<TLigacoesCdForne>(*this);
}

// Fills the tables that focoMudou looks up by control name and connects the remaining signals. The
// topics must exist already; the engine is reached through this only when a handler runs.
void TFCdForne::ligarCampos()
{
    using TEvento = std::function<void()>;
    TLigacoesCdForne& t = *ligacoes_;
    // The lambdas below capture these references, which means the topics themselves and not the
    // locals, so they stay good after this method returns for as long as ligacoes_ lives.
    TChecagensFornecedor& e = t.Checagens();
    TCamposFornecedor& f = t.Campos();

    // Leaving a field: its check, which runs on Enter only. A lookup list
    // shares its edit's.
    saidas_ = {
        {u"CodFornec"_s, [this] { motor_->CodFornecExit(); }},
        {u"Nome"_s, [&e] { e.NomeExit(); }},
        {u"NomeFantasia"_s, [&e] { e.NomeFantasiaExit(); }},
        {u"CodTipo"_s, [&e] { e.CodTipoExit(); }},
        {u"MostraTipoFor"_s, [&e] { e.CodTipoExit(); }},
        {u"Estado"_s, [&e] { e.EstadoExit(); }},
        {u"CodCidade"_s, [&e] { e.CodCidadeExit(); }},
        {u"MostraCidade"_s, [&e] { e.CodCidadeExit(); }},
        {u"CGCCPF"_s, [&e] { e.CGCCPFExit(); }},
        {u"ContaRedu"_s, [&e] { e.ContaReduExit(); }},
        {u"MostraCtCtBred"_s, [&e] { e.ContaReduExit(); }},
        {u"ContaCx"_s, [&e] { e.ContaCxExit(); }},
        {u"MostraCx"_s, [&e] { e.ContaCxExit(); }},
        {u"CodTipoPes"_s, [&e] { e.CodTipoPesExit(); }},
        {u"MostraTipoPes"_s, [&f] { f.MostraTipoPesExit(); }},
        {u"Endereco"_s, [&e] { e.EnderecoExit(); }},
        // The number puts the street's hint back, then its check.
        {u"Numero"_s, [&f] { f.NumeroExit(); }},
        {u"Bairro"_s, [&f] { f.BairroExit(); }},
        {u"Cep"_s, [&e] { e.CepExit(); }},
        {u"InscEst"_s, [&e] { e.InscEstExit(); }},
        {u"InscMun"_s, [&e] { e.InscMunExit(); }},
        {u"TipoFornec"_s, [&f] { f.TipoFornecExit(); }},
        {u"CodCliente"_s, [&e] { e.CodClienteExit(); }},
        {u"EMail"_s, [&f] { f.EMailExit(); }},
        {u"Fone"_s, [&f] { f.FoneExit(); }},
        {u"Fax"_s, [&f] { f.FaxExit(); }},
        {u"Celular"_s, [&f] { f.CelularExit(); }},
        {u"Observacao"_s, [&e] { e.ObservacaoExit(); }},
    };
    // Entering a field: the hints of the status bar, the masks, the lists
    // that drop down when reached with Enter.
    const TEvento dadosPrincipais = [&f] { f.DadosPrincipaisEnter(); };
    // Fields without an entry here, such as "Numero", simply do nothing when entered.
    entradas_ = {
        {u"CodFornec"_s, dadosPrincipais},
        {u"Nome"_s, dadosPrincipais},
        {u"CodTipoPes"_s, dadosPrincipais},
        {u"CGCCPF"_s,
         [&e, &f, &t] {
             // Entering this field concerns three handlers: the hint common to the main data, the
             // check's own preparation and the search's.
             f.DadosPrincipaisEnter();
             e.CGCCPFEnter();
             t.Pesquisa().CGCCPFEnter();
         }},
        {u"CodTipo"_s, [&e] { e.CodTipoEnter(); }},
        {u"ContaRedu"_s, [&e] { e.ContaReduEnter(); }},
        {u"ContaCx"_s, [&e] { e.ContaCxEnter(); }},
        {u"CodCidade"_s, [&e] { e.CodCidadeEnter(); }},
        {u"MostraCidade"_s, [&e] { e.MostraCidadeEnter(); }},
        {u"MostraTipoFor"_s, [&e] { e.MostraTipoForEnter(); }},
        {u"MostraCtCtBred"_s, [&e] { e.MostraCtCtBredEnter(); }},
        {u"MostraCx"_s, [&e] { e.MostraCxEnter(); }},
        {u"MostraTipoPes"_s, [&f] { f.MostraTipoPesEnter(); }},
        {u"Cep"_s, [&e] { e.CepEnter(); }},
        {u"Observacao"_s, [&e] { e.ObservacaoEnter(); }},
        {u"Endereco"_s,
         [this, &t, &f] {
             // The text has to be read before EnderecoEnter runs; afterwards the panel would
             // already show the street's own hint and that would be kept instead.
             t.GuardarDicaEndereco(Status(1));
             f.EnderecoEnter();
         }},
        {u"Fone"_s, [&f] { f.FoneEnter(); }},
        {u"Fax"_s, [&f] { f.FaxEnter(); }},
        {u"Celular"_s, [&f] { f.CelularEnter(); }},
    };

    // Typing in a code: the lookup beside follows.
    const std::pair<const char16_t*, TEvento> mudancas[] = {
        {u"CodTipo", [&e] { e.CodTipoChange(); }},
        {u"CodCidade", [&e] { e.CodCidadeChange(); }},
        {u"ContaRedu", [&e] { e.ContaReduChange(); }},
        {u"ContaCx", [&e] { e.ContaCxChange(); }},
        {u"CodTipoPes", [&e] { e.CodTipoPesChange(); }},
        {u"Estado", [&e] { e.EstadoChange(); }},
        {u"CodCliente", [&e] { e.CodClienteChange(); }},
        {u"TipoFornec", [&f] { f.TipoFornecChange(); }},
        {u"Nome", [&f] { f.NomeChange(); }},
    };
    // textEdited comes only from the user's typing, not from setText, so filling the fields by
    // code sets off none of these. The action is copied into the connection because the table is
    // local. A name that is not a line edit is skipped.
    for (const auto& [nome, acao] : mudancas)
        if (auto* w = qobject_cast<QLineEdit*>(controles_.Controle(QString::fromUtf16(nome))))
            connect(w, &QLineEdit::textEdited, this, [this, acao] { protegido(acao); });

    // A row chosen in a list.
    const std::pair<const char16_t*, TEvento> escolhas[] = {
        {u"MostraTipoPes",
         [&e, &f] {
             e.MostraTipoPesClick();
             f.MostraTipoPesCloseUp();
         }},
        {u"MostraCidade", [&e] { e.MostraCidadeClick(); }},
        {u"MostraTipoFor",
         [&e, &f] {
             f.MostraTipoForClick();
             e.LookupCloseUp();
         }},
        {u"MostraCtCtBred",
         [&e, &f] {
             f.MostraCtCtBredClick();
             e.LookupCloseUp();
         }},
        {u"MostraCx",
         [&e, &f] {
             f.MostraCxClick();
             e.LookupCloseUp();
         }},
        {u"MostraTipoFornec", [&f] { f.MostraTipoFornecChange(); }},
        {u"cmbRegime", [&t] { t.ContatosLinhas().cmbRegimeChange(); }},
    };
    // activated is emitted when the user picks a row, even the one already chosen, and not when
    // code sets the index.
    for (const auto& [nome, acao] : escolhas)
        if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(QString::fromUtf16(nome))))
            connect(c, &QComboBox::activated, this, [this, acao] { protegido(acao); });

    // A list dropped down (its popup shown).
    const std::pair<const char16_t*, TEvento> descidas[] = {
        {u"MostraCidade", [&e] { e.MostraCidadeDropDown(); }},
        {u"MostraTipoPes", [&f] { f.MostraTipoPesDropDown(); }},
        {u"MostraTipoFornec", [&f] { f.MostraTipoFornecDropDown(); }},
    };
    for (const auto& [nome, acao] : descidas)
        if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(QString::fromUtf16(nome)))) {
            // QComboBox has no signal for its popup being shown, so the popup's view is watched by
            // the window's event filter, and the view is the key under which the filter can find
            // the action.
            descidas_.insert(c->view(), acao);
            c->view()->installEventFilter(this);
        }

    // clicked, unlike toggled, stays silent when code changes the box while a record is being
    // shown.
    if (auto* desativado = qobject_cast<QCheckBox*>(controles_.Controle(u"Desativado"_s)))
        connect(desativado, &QCheckBox::clicked, this, [this, &e] { protegido([&e] { e.DesativadoClick(); }); });

    // The tabs: "Histórico" loads the supplier's history.
    connect(abas_, &QTabWidget::currentChanged, this, [this, &t] {
        // currentChanged is emitted for changes made by code too; one that happens while a focus
        // handler is running must not start the loading.
        if (!tratando_)
            protegido([&t] { t.Historico().PanFornecChange(); });
    });

    // This signal covers the whole application, so focoMudou has to sort out the moves that
    // concern this window.
    connect(qApp, &QApplication::focusChanged, this, &TFCdForne::focoMudou);
}

// Runs the exit of the field left and then the enter of the field reached, both found by name.
// Moving out of the window, or out of the application, still runs the exit.
void TFCdForne::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // A check that refuses takes the focus back: that move runs no other
    // handler.
    if (!motor_ || tratando_ || !isVisible())
        return;
    // A widget outside this window gets an empty name, which neither table contains.
    const QString antes = Antes && isAncestorOf(Antes) ? controles_.NomeDe(Antes, this) : QString();
    const QString depois = Depois && isAncestorOf(Depois) ? controles_.NomeDe(Depois, this) : QString();
    // Widgets that give the same name count as one control, and a move between two nameless ones
    // is nothing to handle.
    if (antes == depois)
        return;
    // Cleared only on the last line, so nothing in between may return early, or the window would
    // stop answering focus moves.
    tratando_ = true;
    if (saidas_.contains(antes))
        protegido(saidas_.value(antes));
    // The exit may have moved the focus on its own: the enter is of the
    // field that holds it now.
    QWidget* foco = QApplication::focusWidget();
    const QString agora = foco && isAncestorOf(foco) ? controles_.NomeDe(foco, this) : QString();
    // Going from "Cep" to "Fone" runs CepExit and then FoneEnter. If CepExit puts the focus back,
    // agora is "Cep" while depois is "Fone", and FoneEnter is left out.
    if (agora == depois && entradas_.contains(depois))
        protegido(entradas_.value(depois));
    tratando_ = false;
}
