// The product register's field events: each widget event the engine's
// topics handle, handed to the topic that owns it. Leaving a field runs its
// exit (the topics read the key it was left with from the shared state:
// the window records each key before the field sees it); typing runs its
// change; a click or a tick runs its click; a key a handler drops never
// reaches the widget.
#include "registers/products/screens/f_cd_prod.h"

#include "core/funcoes/excecao.h"
#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/banco_fiscal_cad_prod.h"
#include "registers/products/complementos_cad_prod.h"
#include "registers/products/controle_serie_lote_cad_prod.h"
#include "registers/products/dados_adic_ecom_cad_prod.h"
#include "registers/products/federais_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/icms_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/perfis_imposto_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/substituicao_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs Acao on the events of one widget before the widget sees them; true
// from Acao swallows the event.
class FiltroEventosCadProd : public QObject {
public:
    // The filter is a child of the widget it watches, so Qt deletes it with that widget. That is
    // why callers can write a bare new and drop the pointer.
    FiltroEventosCadProd(QWidget* Alvo, std::function<bool(QEvent*)> Acao) : QObject(Alvo), acao_(std::move(Acao))
    {
        // Qt asks the filter installed last first. When one answers true, neither the earlier
        // filters nor the widget get the event.
        Alvo->installEventFilter(this);
    }
    // The watched object is ignored because each filter is installed on just the one widget given
    // to its constructor. An action that needs the widget captures it.
    bool eventFilter(QObject*, QEvent* Evento) override { return acao_(Evento); }

private:
    std::function<bool(QEvent*)> acao_;
};

// The editor of a grid's cell: none where the column takes no typing; the
// keys the column refuses dropped while editing.
class DelegadoEdicaoCadProd : public QStyledItemDelegate {
public:
    DelegadoEdicaoCadProd(QObject* Pai, std::function<bool(int)> PodeEditar, std::function<bool(int, QChar)> Aceita)
        : QStyledItemDelegate(Pai), podeEditar_(std::move(PodeEditar)), aceita_(std::move(Aceita))
    {
    }
    // The view calls this when a cell is about to be edited, so the column is asked again at each
    // attempt and its answer may change while the grid is shown. A null editor leaves the cell as
    // it is.
    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        const int coluna = Indice.column();
        if (!podeEditar_(coluna))
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(Pai, Opcao, Indice);
        if (!editor)
            return nullptr;
        // createEditor is const, but the commitData and closeEditor signals are not, so the filter
        // needs a non-const pointer to emit them.
        auto* delegado = const_cast<DelegadoEdicaoCadProd*>(this);
        // The filter is owned by the editor and goes away with it. It takes its own copy of the
        // accept test and the column number, since both outlast this call.
        new FiltroEventosCadProd(editor, [delegado, editor, aceita = aceita_, coluna](QEvent* Evento) {
            if (Evento->type() != QEvent::KeyPress)
                return false;
            const auto* tecla = static_cast<QKeyEvent*>(Evento);
            // Enter keeps the value at once, while the key is still the
            // last one pressed.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                // commitData writes the editor's text into the model during this key press, so the
                // grid's itemChanged handler runs before the key event ends. The commit must come
                // before closeEditor, which discards the editor.
                emit delegado->commitData(editor);
                // NoHint closes the editor without opening one in a neighbouring cell.
                emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
                // The key has done its work here, so the editor must not act on it as well.
                return true;
            }
            const QString texto = tecla->text();
            // Only printable characters and Backspace are put to the column's test. Backspace is
            // named apart because '\b' is not printable. Arrows give an empty text, and Escape or
            // Tab a control character, so they pass without being asked about.
            return !texto.isEmpty() && (texto.at(0).isPrint() || texto.at(0) == u'\b')
                   && !aceita(coluna, texto.at(0));
        });
        return editor;
    }

private:
    // Takes a column number and tells whether an editor may open there.
    std::function<bool(int)> podeEditar_;
    // Takes a column number and a character. True lets the character through, the opposite sense
    // of the event filter, hence the negation where it is used.
    std::function<bool(int, QChar)> aceita_;
};

// The character a key press types, or a null one.
QChar caractereCadProd(const QKeyEvent* Evento)
{
    // Arrows and function keys carry no text and give the null character. Enter and Backspace
    // carry a control character, so they are not null but fail isPrint. Callers rely on that
    // difference.
    const QString texto = Evento->text();
    return texto.isEmpty() ? QChar() : texto.at(0);
}

// The ICMS regimes' controls, regime 00 first, as the ICMS topic numbers
// them.
struct RegimeEventosCadProd {
    // The message code edit: its typing and its exit are passed on with the regime's number.
    const char16_t* Mensagem;
    // The lookup beside the message code. Its text at the moment of the pick goes to the topic
    // together with the regime's number.
    const char16_t* Lookup;
    // The CST edit. Its change is passed on by regime number, while the exits have one method per
    // control and are wired by hand after the loop.
    const char16_t* Cst;
    // The exemption reason combo, of which only the entry is handled here.
    const char16_t* Motivo;
    // The calculation base edit. Its exit is passed on by control name, not by regime number.
    const char16_t* Base;
};
// The position in this table is the number given to the ICMS topic: row 0 is Mensagem00 and row 4
// is MensagemDiversos, so leaving the latter calls MensagemExit(4). Reordering or inserting a row
// would send events to another regime.
constexpr RegimeEventosCadProd kRegimesEventosCadProd[] = {
    {u"Mensagem00", u"MostraMensagem00", u"CodTribut00", u"cmbMotivoDesoneracao00", u"BaseICMSReg00"},
    {u"Mensagem01", u"MostraMensagem01", u"CodTribut01", u"cmbMotivoDesoneracao01", u"BaseICMSReg01"},
    {u"Mensagem02", u"MostraMensagem02", u"CodTribut02", u"cmbMotivoDesoneracao02", u"BaseICMSReg02"},
    {u"Mensagem03", u"MostraMensagem03", u"CodTribut03", u"cmbMotivoDesoneracao03", u"BaseICMSReg03"},
    {u"MensagemDiversos", u"MostraMensagemDiversos", u"CodTributDiversos", u"cmbMotivoDesoneracaoDiversos",
     u"BaseICMSDiversos"},
    {u"MensagemDiversos2", u"MostraMensagemDiversos2", u"CodTributDiversos2", u"cmbMotivoDesoneracaoDiversos2",
     u"BaseICMSDiversos2"},
};

// The lookups beside the code edits of the first page and the code edits
// whose typing moves them.
constexpr const char16_t* kBuscasEventosCadProd[] = {u"MostraTipoProduto", u"MostraSubGrupo",    u"MostraFamilia",
                                                     u"MostraLocalizacao", u"MostraLocal",       u"MostraVolume",
                                                     u"MostraContaCxa"};
// The first seven pair with the lookups above in the same order, and CodFabric has no lookup in
// that table. CodGrupo is absent because its typing has a handler of its own, CodGrupoChange.
constexpr const char16_t* kCodigosEventosCadProd[] = {u"TipoProduto", u"CodSubGrupo", u"CodFamilia", u"CodLocalizacao",
                                                      u"CodLocal",    u"CodVolume",   u"ContaCxa",   u"CodFabric"};
// The code edits with a register button beside them (F2 clicks it).
constexpr const char16_t* kCodigosComBotaoCadProd[] = {u"CodGrupo", u"CodSubGrupo", u"CodFamilia", u"CodFabric",
                                                       u"CodLocalizacao", u"CodLocal"};

}  // namespace

// The common gate for signals: once encerrando_ is set or there is no engine, the event is dropped
// without a trace. Event filters call protegido directly instead, because they must also return an
// answer to Qt, and so they test encerrando_ themselves.
void TFCdProd::evento(const std::function<void()>& Acao)
{
    if (!encerrando_ && motor_)
        protegido(Acao);
}

// Needs the engine and the controls to exist, since motor_ is dereferenced at once. The lambdas
// keep references to the topics of this engine, so another engine put in its place would need the
// wiring done again. Running this twice on the same widgets would connect each signal twice.
void TFCdProd::ligarEventos()
{
    TMotorCadProd& m = *motor_;
    TIdentificacaoCadProd& id = m.Identificacao();
    TControleSerieLoteCadProd& sl = m.SerieLote();
    TComplementosCadProd& co = m.Complementos();
    TAplicacoesCadProd& ap = m.Aplicacoes();
    TUnidadesDerivadosCadProd& un = m.Unidades();
    TPrecosCadProd& pr = m.Precos();
    TGradesCadProd& gr = m.Grades();
    TIcmsCadProd& ic = m.Icms();
    TSubstituicaoCadProd& st = m.Substituicao();

    // Nothing is connected here: the action waits in saidas_ under the control's name until
    // focoMudou sees that control left. A name finds a single action, so a field that needs two
    // calls on its exit puts both into one lambda, as CodGrupo does.
    const auto saida = [this](const QString& Nome, std::function<void()> Acao) {
        controles_.Controle(Nome);
        saidas_.insert(Nome, std::move(Acao));
    };
    // The counterpart for entries, also run by focoMudou, after the exit of the control that was
    // left.
    const auto entrada = [this](const QString& Nome, std::function<void()> Acao) {
        controles_.Controle(Nome);
        entradas_.insert(Nome, std::move(Acao));
    };
    // Typing into an edit (by the user: the display's own writes run no
    // change).
    const auto editado = [this](const QString& Nome, std::function<void()> Acao) {
        // Each widget type needs its own signal. textEdited stays silent on setText, and activated
        // comes only from a choice made by the user, even when the same item is chosen again. Any
        // other type throws and stops the wiring, so a wrong name shows up when the window is set
        // up.
        QWidget* w = controles_.Controle(Nome);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            connect(e, &QLineEdit::textEdited, this, [this, Acao] { evento(Acao); });
        else if (auto* c = qobject_cast<QComboBox*>(w))
            connect(c, &QComboBox::activated, this, [this, Acao] { evento(Acao); });
        else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
            connect(t, &QPlainTextEdit::textChanged, this, [this, t, Acao] {
                // QPlainTextEdit has no signal for typing alone, and textChanged also follows
                // writes by the program. Having the focus stands for the user's typing, so a write
                // to the field while it holds the focus runs the change too.
                if (t->hasFocus())
                    evento(Acao);
            });
        else
            throw EMovanta(u"O controle "_s + Nome + u" não é editável."_s);
    };
    // A click, a tick, a choice of a radio group or of a list (the window's
    // choice handlers: see ligarEscolhas).
    const auto clique = [this](const QString& Nome, std::function<void()> Acao) {
        LigarEscolha(Nome, std::move(Acao));
    };

    // ---- identification, units, grouping
    saida(u"CodProd"_s, [&id] { id.CodProdExit(); });
    saida(u"TipoProd"_s, [&id] { id.TipoProdExit(); });
    editado(u"TipoProd"_s, [&id] { id.TipoProdChange(); });
    clique(u"MostraTipoProd"_s, [&id] { id.MostraTipoProdClick(); });
    entrada(u"MostraTipoProd"_s, [&id] { id.MostraTipoProdEnter(); });
    saida(u"Referencia"_s, [&id] { id.ReferenciaExit(); });
    saida(u"RefFabricante"_s, [&id] { id.RefFabricanteExit(); });
    clique(u"CalculaReferencia"_s, [&id] { id.CalculaReferenciaClick(); });
    saida(u"Descricao"_s, [&id] { id.DescricaoExit(); });
    saida(u"Descricao2"_s, [&id] { id.Descricao2Exit(); });
    saida(u"Descricao3"_s, [&id] { id.Descricao3Exit(); });
    // The field's own exit runs first and the step common to the code edits second. The common
    // step gets the control's name, as one method serves them all. The other code edits with a
    // register button follow the same order.
    saida(u"CodGrupo"_s, [&id] {
        id.CodGrupoExit();
        id.CodigoExit(u"CodGrupo"_s);
    });
    editado(u"CodGrupo"_s, [&id] { id.CodGrupoChange(); });
    saida(u"CodSubGrupo"_s, [&id] {
        id.CodSubGrupoExit();
        id.CodigoExit(u"CodSubGrupo"_s);
    });
    saida(u"CodFamilia"_s, [&id] {
        id.CodFamiliaExit();
        id.CodigoExit(u"CodFamilia"_s);
    });
    saida(u"UnidadeEnt"_s, [&id] { id.UnidadeEntExit(); });
    entrada(u"UnidadeSaida"_s, [&id] { id.UnidadeSaidaEnter(); });
    saida(u"UnidadeSaida"_s, [&id] { id.UnidadeSaidaExit(); });
    saida(u"FatorConversao"_s, [&id] { id.FatorConversaoExit(); });
    saida(u"MultDivide"_s, [&id] { id.MultDivideExit(); });
    clique(u"Fracionado"_s, [&id] { id.FracionadoClick(); });
    clique(u"Desativado"_s, [&id] { id.FracionadoClick(); });
    saida(u"CodFabric"_s, [&id] {
        id.CodFabricExit();
        id.CodigoExit(u"CodFabric"_s);
    });
    saida(u"CodLocalizacao"_s, [&id] {
        id.CodLocalizacaoExit();
        id.CodigoExit(u"CodLocalizacao"_s);
    });
    saida(u"CodLocal"_s, [&id] {
        id.CodLocalExit();
        id.CodigoExit(u"CodLocal"_s);
    });
    saida(u"CodVolume"_s, [&id] { id.CodVolumeExit(); });
    saida(u"ContaCxa"_s, [&id] { id.ContaCxaExit(); });
    saida(u"Garantia"_s, [&id] { id.GarantiaExit(); });
    saida(u"Peso"_s, [&id] { id.PesoExit(); });
    saida(u"Multiplo"_s, [&id] { id.MultiploExit(); });
    for (const char16_t* c : kCodigosComBotaoCadProd) {
        const QString campo = QString::fromUtf16(c);
        // campo is captured by value because the string belongs to this turn of the loop, while
        // the action runs much later.
        entrada(campo, [&id, campo] { id.CodigoEnter(campo); });
    }
    for (const char16_t* c : kCodigosEventosCadProd) {
        const QString campo = QString::fromUtf16(c);
        editado(campo, [&id, campo] { id.CodigoChange(campo); });
    }
    for (const char16_t* b : kBuscasEventosCadProd) {
        const QString busca = QString::fromUtf16(b);
        // A pick in the list is its click and its list closing.
        clique(busca, [&id, busca] {
            id.BuscaClick(busca);
            id.BuscaCloseUp(busca);
        });
        entrada(busca, [&id, busca] { id.BuscaEnter(busca); });
        saida(busca, [&id, busca] { id.BuscaExit(busca); });
    }
    for (const char16_t* b : {u"BtIncluiGrupo", u"BtIncluiSubGrupo", u"btIncluiFamilia", u"BtIncluiFabric",
                              u"btnIncluirLocal", u"btIncluiFornece"}) {
        const QString botao = QString::fromUtf16(b);
        // The six buttons share one handler, which tells them apart by the control name.
        clique(botao, [&id, botao] { id.IncluiCadastroClick(botao); });
    }
    clique(u"OutrosFornecedores"_s, [&id] { id.OutrosFornecedoresClick(); });

    // ---- serial and lot
    clique(u"chkControleSerie"_s, [&sl] { sl.ControleSerieExit2(); });
    clique(u"chkControleLote"_s, [&sl] { sl.ControleLoteExit2(); });

    // ---- complements
    entrada(u"Observacao"_s, [&co] { co.ObservacaoEnter(); });
    saida(u"Observacao"_s, [&co] { co.ObservacaoExit(); });
    clique(u"rgTipoLista"_s, [&co] { co.rgTipoListaClick(); });
    clique(u"chkIsentoANVISA"_s, [&co] { co.chkIsentoANVISAClick(); });
    editado(u"MotivoIsencaoANVISA"_s, [&co] { co.MotivoIsencaoANVISAChange(); });
    saida(u"MotivoIsencaoANVISA"_s, [&co] { co.MotivoIsencaoANVISAExit(); });
    saida(u"RegistroANVISA"_s, [&co] { co.RegistroANVISAExit(); });
    editado(u"EdCodAnp"_s, [&co] { co.EdCodAnpChange(); });
    saida(u"EdCodAnp"_s, [&co] { co.EdCodAnpExit(); });
    clique(u"DBLProdutoANP"_s, [&co] { co.DBLProdutoANPClick(); });
    entrada(u"DBLProdutoANP"_s, [&co] { co.DBLProdutoANPEnter(); });
    saida(u"DBLProdutoANP"_s, [&co] { co.DBLProdutoANPExit(); });
    clique(u"ckAgrotoxico"_s, [&co] { co.ckAgrotoxicoClick(); });
    saida(u"CodigoMAPA"_s, [&co] { co.CodigoMAPAExit(); });
    saida(u"CodigoEmbalagem"_s, [&co] { co.CodigoEmbalagemExit(); });
    saida(u"cbxTipoMatEmbalagem"_s, [&co] { co.cbxTipoMatEmbalagemExit(); });
    clique(u"UsaFarmaciaPopular"_s, [&co] { co.UsaFarmaciaPopularClick(); });
    editado(u"edtCodSelfColor"_s, [&co] { co.edtCodSelfColorChange(); });
    saida(u"edtCodSelfColor"_s, [&co] { co.edtCodSelfColorExit(); });
    clique(u"cmbDescSelfColor"_s, [&co] { co.cmbDescSelfColorClick(); });
    entrada(u"cmbDescSelfColor"_s, [&co] { co.cmbDescSelfColorEnter(); });
    saida(u"cmbDescSelfColor"_s, [&co] { co.cmbDescSelfColorExit(); });
    editado(u"edtCodShotColor"_s, [&co] { co.edtCodShotColorChange(); });
    saida(u"edtCodShotColor"_s, [&co] { co.edtCodShotColorExit(); });
    clique(u"cmbDescShotColor"_s, [&co] { co.cmbDescShotColorClick(); });
    entrada(u"cmbDescShotColor"_s, [&co] { co.cmbDescShotColorEnter(); });
    saida(u"cmbDescShotColor"_s, [&co] { co.cmbDescShotColorExit(); });
    clique(u"btnCatalogoDigital"_s, [&co] { co.btnCatalogoDigitalClick(); });
    clique(u"chkCatalogoDigital"_s, [&co] { co.chkCatalogoDigitalClick(); });
    clique(u"btnInfor"_s, [&co] { co.btnInforClick(); });
    clique(u"btnInformacaoPMV"_s, [&co] { co.btnInformacaoPMVClick(); });
    for (const char16_t* b : {u"rdbEntrega", u"rdbRetirada", u"rdbBaixaAutomatica"}) {
        const QString botao = QString::fromUtf16(b);
        clique(botao, [&co, botao] { co.TipoEntregaClick(botao); });
    }
    saida(u"LimFimLoteEntrega"_s, [&co] { co.LimFimLoteEntregaExit(); });
    clique(u"BtIncluirFoto"_s, [&co] { co.BtIncluirFotoClick(); });
    clique(u"BtEtiqueta"_s, [&co] { co.BtEtiquetaClick(); });
    clique(u"btnVideoTrei"_s, [&co] { co.btnVideoTreiClick(); });
    clique(u"btDadosECommerce"_s, [&co] { co.btDadosECommerceClick(); });
    // The topic is asked of the engine when the button is clicked, not during the wiring as with
    // the topics held in references above. The export button below does the same.
    clique(u"btnAdicEcom"_s, [&m] { m.DadosAdicEcom().btnAdicEcomClick(); });
    clique(u"chkIntegraProdEcom"_s, [&co] { co.chkIntegraProdEcomClick(); });
    // The copy of the product to the secondary fiscal database.
    clique(u"btExportar"_s, [&m] { m.BancoFiscal().btExportarClick(); });

    // ---- applications: any change of the code makes the list stale,
    // whoever made it.
    connect(static_cast<QLineEdit*>(controles_.Controle(u"CodProd"_s)), &QLineEdit::textChanged, this,
            [this, &ap] { evento([&ap] { ap.CodProdChange(); }); });
    editado(u"edtBuscaAplic"_s, [&ap] { ap.edtBuscaAplicChange(); });
    saida(u"edtBuscaAplic"_s, [&ap] { ap.edtBuscaAplicExit(); });
    clique(u"rgpOpcaoPesq"_s, [&ap] { ap.rgpOpcaoPesqClick(); });

    // ---- other sale units, derived product, stock windows
    clique(u"BtUnidSaida"_s, [&un] { un.BtUnidSaidaClick(); });
    editado(u"CodProdBaixa"_s, [&un] { un.CodProdBaixaChange(); });
    saida(u"CodProdBaixa"_s, [&un] { un.CodProdBaixaExit(); });
    clique(u"btProdBaixa"_s, [&un] { un.btProdBaixaClick(); });
    saida(u"FatorConvBaixa"_s, [&un] { un.FatorConvBaixaExit(); });
    saida(u"MultDivBaixa"_s, [&un] { un.MultDivBaixaExit(); });
    clique(u"btGradeBaixar"_s, [&un] { un.btGradeBaixarClick(); });
    clique(u"BtEstoquePorFilial"_s, [&un] { un.BtEstoquePorFilialClick(); });
    clique(u"BbEstLocal"_s, [&un] { un.BbEstLocalClick(); });
    clique(u"BtReservasProduto"_s, [&un] { un.BtReservasProdutoClick(); });
    clique(u"btnMultiplasLocalizacoes"_s, [&un] { un.btnMultiplasLocalizacoesClick(); });

    // ---- prices, margins, cost
    const QString precos[] = {u"Preco"_s, u"Preco2"_s, u"Preco3"_s, u"Preco4"_s};
    const QString lucros[] = {u"Lucro"_s, u"Lucro2"_s, u"Lucro3"_s, u"Lucro4"_s};
    // The topic counts prices from 1 and the arrays from 0. With n = 2, leaving Preco2, which is
    // precos[1], calls PrecoExit(2), and leaving Lucro2 calls LucroExit(2).
    for (int n = 1; n <= 4; ++n) {
        saida(precos[n - 1], [&pr, n] { pr.PrecoExit(n); });
        saida(lucros[n - 1], [&pr, n] { pr.LucroExit(n); });
    }
    // Only the first margin has an entry action; the other three have just their exits from the
    // loop above.
    entrada(u"Lucro"_s, [&pr] { pr.LucroEnter(); });
    saida(u"PrecoCusto"_s, [&pr] { pr.PrecoCustoExit(); });
    clique(u"CalculaCusto"_s, [&pr] { pr.CalculaCustoClick(); });
    clique(u"btnCalculaCustoVenda"_s, [&pr] { pr.btnCalculaCustoVendaClick(); });
    clique(u"btnMarkup"_s, [&pr] { pr.btnMarkupClick(); });
    editado(u"PrecoDolar"_s, [&pr] { pr.PrecoDolarChange(); });
    saida(u"PrecoMaxVenda"_s, [&pr] { pr.PrecoMaxVendaExit(); });
    saida(u"DataIniPromocao"_s, [&pr] { pr.DataIniPromocaoExit(); });
    saida(u"DataFimPromocao"_s, [&pr] { pr.DataFimPromocaoExit(); });
    entrada(u"PrecoPromocional"_s, [&pr] { pr.PrecoPromocionalEnter(); });
    saida(u"PrecoPromocional"_s, [&pr] { pr.PrecoPromocionalExit(); });
    editado(u"edtConvEtiqPrecos"_s, [&pr] { pr.edtConvEtiqPrecosChange(); });
    saida(u"edtConvEtiqPrecos"_s, [&pr] { pr.edtConvEtiqPrecosExit(); });
    saida(u"edtUnidAposConv"_s, [&pr] { pr.edtUnidAposConvExit(); });
    saida(u"PercMaxAcrescimo"_s, [&pr] { pr.PercMaxAcrescimoExit(); });
    clique(u"BtDadosEstatisticos"_s, [&pr] { pr.BtDadosEstatisticosClick(); });

    // ---- grades: a kind ticked by the user (the view's own ticks run
    // nothing), the list clicked, the button.
    auto* tiposGrade = static_cast<QListWidget*>(controles_.Controle(u"Grade"_s));
    connect(tiposGrade, &QListWidget::itemChanged, this, [this, tiposGrade, &gr](QListWidgetItem* Item) {
        // The handler works with the row number, so the item pointer is turned into one before the
        // action is built.
        const int item = tiposGrade->row(Item);
        evento([&gr, item] { gr.GradeClickCheck(item); });
    });
    // A click that ticks a kind raises both signals, so GradeClickCheck and GradeClick both run
    // for it. A click on the text alone runs only this one.
    connect(tiposGrade, &QListWidget::itemClicked, this, [this, &gr] { evento([&gr] { gr.GradeClick(); }); });
    clique(u"btGrade"_s, [&gr] { gr.btGradeClick(); });

    // ---- ICMS
    for (int r = 0; r < static_cast<int>(std::size(kRegimesEventosCadProd)); ++r) {
        // g refers to the static table, and the lambdas keep only r or a copied string, never g
        // itself.
        const RegimeEventosCadProd& g = kRegimesEventosCadProd[r];
        const QString lookup = QString::fromUtf16(g.Lookup);
        saida(QString::fromUtf16(g.Mensagem), [&ic, r] { ic.MensagemExit(r); });
        editado(QString::fromUtf16(g.Mensagem), [&ic, r] { ic.MensagemChange(r); });
        // The text is read when the pick happens, not now, so the topic gets the row just chosen.
        clique(lookup, [this, &ic, r, lookup] { ic.MostraMensagemCloseUp(r, Texto(lookup)); });
        entrada(lookup, [&ic, r] { ic.MostraMensagemEnter(r); });
        saida(lookup, [&ic, r] { ic.MostraMensagemExit(r); });
        editado(QString::fromUtf16(g.Cst), [&ic, r] { ic.CodTributChange(r); });
        entrada(QString::fromUtf16(g.Motivo), [&ic, r] { ic.cmbMotivoDesoneracaoEnter(r); });
        const QString base = QString::fromUtf16(g.Base);
        saida(base, [&ic, base] { ic.BaseICMSExit(base); });
    }
    saida(u"CodTribut00"_s, [&ic] { ic.CodTribut00Exit(); });
    saida(u"CodTribut01"_s, [&ic] { ic.CodTribut01Exit(); });
    saida(u"CodTribut02"_s, [&ic] { ic.CodTribut02Exit(); });
    saida(u"CodTribut03"_s, [&ic] { ic.CodTribut03Exit(); });
    saida(u"CodTributDiversos"_s, [&ic] { ic.CodTributDiversosExit(); });
    saida(u"CodTributDiversos2"_s, [&ic] { ic.CodTributDiversos2Exit(); });
    // The rate exits go by name because AliqICMSPdv belongs to no row of the regime table and so
    // has no number to pass.
    for (const char16_t* a : {u"AliqICMSReg00", u"AliqICMSReg01", u"AliqICMSReg02", u"AliqICMSPdv"}) {
        const QString aliquota = QString::fromUtf16(a);
        saida(aliquota, [&ic, aliquota] { ic.AliqICMSExit(aliquota); });
    }
    clique(u"BtOutrasTribut"_s, [&ic] { ic.BtOutrasTributClick(); });
    saida(u"BtOutrasTribut"_s, [&ic] { ic.BtOutrasTributExit(); });
    saida(u"SegmentoIcmDiversos"_s, [&ic] { ic.SegmentoIcmDiversosExit(); });
    editado(u"SegmentoIcmDiversos"_s, [&ic] { ic.SegmentoIcmDiversosChange(); });
    // As with the message lookups, the topic is handed the text shown at the moment of the pick.
    clique(u"MostraICMSegDiversos"_s,
           [this, &ic] { ic.MostraICMSegDiversosCloseUp(Texto(u"MostraICMSegDiversos"_s)); });
    clique(u"BtIncSegIcmDiversos"_s, [&ic] { ic.BtIncSegIcmDiversosClick(); });
    clique(u"btICMSPorEmpresa"_s, [&ic] { ic.btICMSPorEmpresaClick(); });

    // ---- substitution
    clique(u"SubsTrib"_s, [&st] { st.SubsTribClick(); });
    entrada(u"LucroSubsTrib"_s, [&st] { st.LucroSubsTribEnter(); });
    editado(u"PercIVA"_s, [&st] { st.PercIVAChange(); });
    const QList<TLinhaSTCadProd>& linhas = LinhasSTCadProd();
    for (int l = 0; l < linhas.size(); ++l) {
        saida(linhas[l].Base, [&st, l] { st.PercBaseSTSaidaExit(l); });
        saida(linhas[l].Icms, [&st, l] { st.PercICMSSTSaidaExit(l); });
        saida(linhas[l].Mva, [&st, l] { st.PercMVASTSaidaExit(l); });
        saida(linhas[l].Reducao, [&st, l] { st.PercBaseRedStSaidaExit(l); });
    }
    saida(u"SubsTribSaidaPFFora"_s, [&st] { st.SubsTribSaidaPFForaExit(); });
    saida(u"PercIcmMargemLucro"_s, [&st] { st.PercIcmMargemLucroExit(); });
    saida(u"SegmentoIcmLucro"_s, [&st] { st.SegmentoIcmLucroExit2(); });
    saida(u"MostraSegIcmLucro"_s, [&st] { st.MostraSegIcmLucroExit(); });
    saida(u"SegmSubTrib"_s, [&st] { st.SegmSubTribExit(); });
    editado(u"SegmSubTrib"_s, [&st] { st.SegmSubTribChange(); });
    clique(u"MostraSegmSubTrib"_s, [this, &st] { st.MostraSegmSubTribCloseUp(Texto(u"MostraSegmSubTrib"_s)); });
    entrada(u"MostraSegmSubTrib"_s, [&st] { st.MostraSegmSubTribEnter(); });
    saida(u"MostraSegmSubTrib"_s, [&st] { st.MostraSegmSubTribSaiu(); });
    clique(u"BtIncSegIcmLucro"_s, [&st] { st.BtIncSegmentoClick(); });
    clique(u"BtIncluiSegmSubTrib"_s, [&st] { st.BtIncSegmentoClick(); });
    clique(u"CbxCalcularSTnaSaida"_s, [&st] { st.CbxCalcularSTnaSaidaClick(); });
    clique(u"btnAliqFCP"_s, [&st] { st.btnAliqFCPClick(); });
    clique(u"cbxTipoRedBaseDifal"_s, [&st] { st.cbxTipoRedBaseDifalChange(); });
    saida(u"edtVlrPautaICMS"_s, [&st] { st.edtVlrPautaICMSExit(); });
    saida(u"edtPercMvaNaoContribuinte"_s, [&st] { st.edtPercMvaNaoContribuinteExit(); });
    saida(u"edtPercPadraoDiferimento"_s, [&st] { st.edtPercPadraoDiferimentoExit(); });

    // ---- federal data and classification
    TFederaisCadProd& fe = m.Federais();
    // The checks whose handler is the check itself run when the field is
    // left with Enter.
    const auto comEnter = [&m](std::function<void()> Acao) {
        // The returned lambda outlives this call, so it holds its own copy of Acao.
        return [&m, Acao] {
            if (m.Estado().SaiuComEnter())
                Acao();
        };
    };
    saida(u"CodClasFis"_s, comEnter([&fe] { fe.CodClasFisExit2(); }));
    editado(u"CodClasFis"_s, [&fe] { fe.CodClasFisChange(); });
    clique(u"MostraClassific"_s, [&fe] { fe.MostraClassificClick(); });
    saida(u"CodGeneroItem"_s, [&fe] { fe.CodGeneroItemExit(); });
    // c is a reference into a temporary list, but capturing it by value copies the string, so the
    // action still has its name after the loop ends.
    for (const QString& c : {u"CstPis"_s, u"CstCofins"_s})
        saida(c, comEnter([&fe, c] { fe.CstPisCofinsExit2(c); }));
    for (const QString& c : {u"CstPisEnt"_s, u"CstCofinsEnt"_s})
        saida(c, comEnter([&fe, c] { fe.CstPisCofinsEntExit2(c); }));
    for (const QString& c : {u"AliqPis"_s, u"AliqCofins"_s, u"AliqPisEnt"_s, u"AliqCofinsEnt"_s})
        saida(c, [&fe, c] { fe.AliquotaExit(c); });
    // The handler wants a bool: the text S gives true and anything else gives false. The text is
    // read when the tick is made, so it is the new state. The three checks below work alike.
    clique(u"ckPisSt"_s, [this, &fe] { fe.PAjustaPisSt(Texto(u"ckPisSt"_s) == u"S"); });
    clique(u"ckCofinsSt"_s, [this, &fe] { fe.PAjustaCofinsSt(Texto(u"ckCofinsSt"_s) == u"S"); });
    clique(u"ckPisStEnt"_s, [this, &fe] { fe.PAjustaPisStEnt(Texto(u"ckPisStEnt"_s) == u"S"); });
    clique(u"ckCofinsStEnt"_s, [this, &fe] { fe.PAjustaCofinsStEnt(Texto(u"ckCofinsStEnt"_s) == u"S"); });
    editado(u"AliqIPI"_s, [&fe] { fe.AliqIPIChange(); });
    editado(u"ValorIPI"_s, [&fe] { fe.ValorIPIChange(); });
    editado(u"CodEnquad"_s, [&fe] { fe.CodEnquadChange(); });
    editado(u"CodCEST"_s, [&fe] { fe.CodCESTChange(); });
    saida(u"CodEnquad"_s, [&fe] { fe.CodEnquadExit(); });
    saida(u"edtCodigoEX"_s, [&fe] { fe.EdtCodigoEXExit(); });
    saida(u"CodCEST"_s, [&fe] { fe.CodCESTExit(); });
    saida(u"CFOPDentroUF"_s, [&fe] { fe.CFOPDentroUFExit(); });
    // This exit also depends on the last key pressed, which is read from the shared state when the
    // field is left.
    saida(u"CFOPForaUF"_s, [&m, &fe] { fe.CFOPForaUFExit(m.Estado().TeclaPressionada); });
    clique(u"btnCSOSN"_s, [&fe] { fe.BtnCSOSNClick(); });
    editado(u"CodNat"_s, [&fe] { fe.CodNatChange(); });
    saida(u"CodNat"_s, comEnter([&fe] { fe.FValidaNatReceita(); }));
    clique(u"cmbNatReceita"_s, [&fe] { fe.cmbNatReceitaClick(); });
    for (const QString& c : {u"MostraNBSCodigo"_s, u"MostraNBSDescricao"_s})
        clique(c, [&fe, c] { fe.MostraNBSClick(c); });
    saida(u"edtCFPS"_s, [&fe] { fe.EdtCFPSExit(); });
    saida(u"edtTributacao"_s, [&fe] { fe.EdtTributacaoExit(); });
    editado(u"CodTipoServico"_s, [&fe] { fe.CodTipoServicoChange(); });
    saida(u"CodTipoServico"_s, [&fe] { fe.CodTipoServicoExit(); });
    clique(u"MostraTipoSevico"_s, [&fe] { fe.MostraTipoSevicoClick(); });
    // Leaving the lookup with Enter counts as choosing the row it shows, so it runs the same
    // handler as the click. Leaving it in another way runs nothing.
    saida(u"MostraTipoSevico"_s, comEnter([&fe] { fe.MostraTipoSevicoClick(); }));
    entrada(u"MostraTipoSevico"_s, [&fe] { fe.MostraTipoSevicoEnter(); });
    // The arrows move in the open list (its view has the keys): the row
    // they reach is the lookup's, whose key the code takes.
    if (auto* tipos = qobject_cast<QComboBox*>(controles_.Controle(u"MostraTipoSevico"_s))) {
        new FiltroEventosCadProd(tipos->view(), [this, &fe, tipos](QEvent* Evento) {
            // The release is used, not the press: by then the list has already moved its current
            // row, which is what the next step reads.
            if (Evento->type() != QEvent::KeyRelease || encerrando_)
                return false;
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
                // The combo must take the list's row before the topic is called, or the topic
                // would find the previous one. Setting the index from code does not emit
                // activated.
                tipos->setCurrentIndex(tipos->view()->currentIndex().row());
                protegido([&] { fe.MostraTipoSevicoKeyDown(tecla); });
            }
            // The event is only observed, so the list still handles its own keys.
            return false;
        });
    }
    clique(u"BtAtividadeNFSe"_s, [&fe] { fe.BtAtividadeNFSeClick(); });
    clique(u"btTributacao"_s, [&fe] { fe.BtTributacaoClick(); });
    clique(u"btnCadCodBeneficio"_s, [&fe] { fe.BtnCadCodBeneficioClick(); });

    // ---- tax profiles
    TPerfisImpostoCadProd& pf = m.PerfisImposto();
    editado(u"edtCodPerfilImposto"_s, [&pf] { pf.edtCodPerfilImpostoChange(); });
    saida(u"edtCodPerfilImposto"_s, [&pf] { pf.edtCodPerfilImpostoExit(); });
    clique(u"btnAddPerfilImposto"_s, [&pf] { pf.btnAddPerfilImpostoClick(); });
    clique(u"btnCadPerfilImposto"_s, [&pf] { pf.btnCadPerfilImpostoClick(); });
    clique(u"btnIntegTribut"_s, [&pf] { pf.btnIntegTributClick(); });
    clique(u"btnAjudaTributos"_s, [&pf] { pf.btnAjudaTributosClick(); });

    // The three helpers take their topics from the same engine and add the key filters, the grids
    // and the page changes.
    ligarTeclas();
    ligarGrades();
    ligarPaginas();
    // This signal covers the focus of the whole application, so focoMudou has to sort out the
    // moves that concern this window. It is what sets the stored exits and entries in motion.
    connect(qApp, &QApplication::focusChanged, this, &TFCdProd::focoMudou);
}

// Installs the key filters. teclas offers a handler each key press and caractere narrows that to
// printable characters. In both, true means drop the key, while most of the topics' tests answer
// true for accept, so those are negated.
void TFCdProd::ligarTeclas()
{
    TMotorCadProd& m = *motor_;
    TIdentificacaoCadProd& id = m.Identificacao();
    TComplementosCadProd& co = m.Complementos();
    TPrecosCadProd& pr = m.Precos();
    TIcmsCadProd& ic = m.Icms();
    TSubstituicaoCadProd& st = m.Substituicao();

    // A key pressed in a field, before the field takes it; the handler
    // answers true to drop it.
    const auto teclas = [this](const QString& Nome, std::function<bool(QKeyEvent*)> Acao) {
        new FiltroEventosCadProd(controles_.Controle(Nome), [this, Acao](QEvent* Evento) {
            // Releases and other events pass untouched, and so does everything once encerrando_ is
            // set.
            if (Evento->type() != QEvent::KeyPress || encerrando_)
                return false;
            // The default lets the key through: only an answer from Acao can drop it.
            bool descarta = false;
            protegido([&] { descarta = Acao(static_cast<QKeyEvent*>(Evento)); });
            return descarta;
        });
    };
    // The same for a typed character only.
    const auto caractere = [teclas](const QString& Nome, std::function<bool(QChar)> Descarta) {
        teclas(Nome, [Descarta](QKeyEvent* Evento) {
            // Backspace, Enter and Tab do not print and arrows carry no text, so none of them
            // reaches Descarta. A field that refuses characters can still be corrected and left.
            const QChar c = caractereCadProd(Evento);
            return !c.isNull() && c.isPrint() && Descarta(c);
        });
    };

    for (const QString& d : {u"Descricao"_s, u"Descricao2"_s, u"Descricao3"_s})
        caractere(d, [&id, d](QChar c) { return id.VerificaCaracteresInvalidos(d, c); });
    // F2 in a code edit with a register button beside it clicks the button.
    for (const char16_t* c : kCodigosComBotaoCadProd) {
        const QString campo = QString::fromUtf16(c);
        // TeclaF2 is asked only when the key is F2, and its answer decides whether the edit still
        // gets the key. Other keys pass straight on.
        teclas(campo, [&id, campo](QKeyEvent* Evento) { return Evento->key() == Qt::Key_F2 && id.TeclaF2(campo); });
    }
    // Price 1 and the cost: typing drops the kept cost/sale calculation.
    for (const QString& p : {u"Preco"_s, u"PrecoCusto"_s})
        teclas(p, [&pr](QKeyEvent* Evento) {
            // Unlike caractere, this also reports control characters, so erasing with Backspace
            // counts as typing. Arrows carry no character and leave the calculation alone.
            const QChar c = caractereCadProd(Evento);
            if (!c.isNull())
                pr.PrecoKeyPress(c);
            // The handler only takes note of the key; the price field still receives it.
            return false;
        });
    caractere(u"edtConvEtiqPrecos"_s, [](QChar c) { return !TPrecosCadProd::edtConvEtiqPrecosKeyPress(c); });
    for (const QString& c : {u"CodigoMAPA"_s, u"CodigoEmbalagem"_s})
        caractere(c, [&co](QChar t) { return !co.AceitaDigitoCodigo(t); });
    // The CST edits of the regimes share one test, which does not need to know the regime.
    for (const RegimeEventosCadProd& g : kRegimesEventosCadProd)
        caractere(QString::fromUtf16(g.Cst), [&ic](QChar t) { return !ic.CodTributAceitaTecla(t); });
    caractere(u"edtVlrPautaICMS"_s, [&st](QChar t) { return !st.edtVlrPautaICMSAceitaTecla(t); });
    // The federal codes take digits only; the revenue nature digits, or any
    // key right after Backspace, Enter or the decimal key.
    TFederaisCadProd& fe = m.Federais();
    for (const QString& c : {u"CodGeneroItem"_s, u"edtCodigoEX"_s, u"CodCEST"_s, u"edtCodPerfilImposto"_s})
        teclas(c, [](QKeyEvent* Evento) {
            // The printable test comes first so that Backspace, Enter and Tab stay usable. A
            // letter prints and TeclaDigito, which looks at the key code, refuses it, so it is
            // dropped.
            return !caractereCadProd(Evento).isNull() && caractereCadProd(Evento).isPrint()
                   && !TFederaisCadProd::TeclaDigito(Evento->key());
        });
    teclas(u"CodNat"_s, [&fe](QKeyEvent* Evento) {
        // Only printable keys are put to CodNatAceitaTecla. Its answer depends on the key before
        // this one, so it is asked of the topic object, not of a static test as for the codes
        // above.
        return !caractereCadProd(Evento).isNull() && caractereCadProd(Evento).isPrint()
               && !fe.CodNatAceitaTecla(Evento->key());
    });
    // Delete in either NBS lookup empties both.
    for (const QString& c : {u"MostraNBSCodigo"_s, u"MostraNBSDescricao"_s})
        teclas(c, [&fe](QKeyEvent* Evento) {
            // Delete is recognised by its key code, because its text is not printable and
            // caractere would let it pass unseen.
            if (Evento->key() != Qt::Key_Delete)
                return false;
            fe.MostraNBSExcluir();
            // Swallowed so that the lookup the key was pressed in does not act on it too.
            return true;
        });
    // The entry CSTs: any other key typed is taken as Enter.
    for (const QString& c : {u"CstPisEnt"_s, u"CstCofinsEnt"_s}) {
        QWidget* campo = controles_.Controle(c);
        teclas(c, [campo](QKeyEvent* Evento) {
            // CstEntradaTecla returns the key to use in place of the one typed. Getting the same
            // key back means it is accepted and passes; a different one leads to the replacement
            // below.
            if (caractereCadProd(Evento).isNull() || !caractereCadProd(Evento).isPrint()
                || TFederaisCadProd::CstEntradaTecla(Evento->key()) == Evento->key())
                return false;
            // The substitute carries "\r", which does not print, so when it comes back through
            // this same filter it passes on the test above. Without that, the replacement could
            // call itself again.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, u"\r"_s);
            // sendEvent delivers at once and returns when the field is done, so an event on the
            // stack is enough. The key really typed is then dropped.
            QApplication::sendEvent(campo, &enter);
            return true;
        });
    }
    caractere(u"dbgSTPorUF"_s, [&st](QChar t) { return !st.dbgSTPorUFKeyPress(t); });
    new FiltroEventosCadProd(controles_.Controle(u"cbxTipoRedBaseDifal"_s), [this, &st](QEvent* Evento) {
        // The release is used because the combo has already moved its choice on the press, so the
        // topic finds the new one.
        if (Evento->type() == QEvent::KeyRelease && !encerrando_) {
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            protegido([&] { st.cbxTipoRedBaseDifalKeyUp(tecla); });
        }
        return false;
    });
    // The lookups of the first page: the key pressed (kept by the window)
    // and released.
    for (const char16_t* b : kBuscasEventosCadProd) {
        const QString busca = QString::fromUtf16(b);
        new FiltroEventosCadProd(controles_.Controle(busca), [this, &id, busca](QEvent* Evento) {
            if (encerrando_)
                return false;
            if (Evento->type() == QEvent::KeyPress)
                protegido([&] { id.BuscaKeyDown(busca); });
            else if (Evento->type() == QEvent::KeyRelease)
                protegido([&] { id.BuscaKeyUp(busca); });
            // The handlers only observe; the lookup still gets both the press and the release.
            return false;
        });
    }
}

// Wires the grids. Column positions are turned into names through ColunasGrade where the topic
// works by name, and the lookup is made when the event comes, not during the wiring.
void TFCdProd::ligarGrades()
{
    TMotorCadProd& m = *motor_;
    TAplicacoesCadProd& ap = m.Aplicacoes();
    TGradesCadProd& gr = m.Grades();
    TSubstituicaoCadProd& st = m.Substituicao();

    // The applications: a click on a cell (the tick column first), the keys
    // the page takes over.
    auto* aplicacoes = static_cast<QTableWidget*>(controles_.Controle(u"dbgAplicacoes"_s));
    connect(aplicacoes, &QTableWidget::cellClicked, this, [this, &ap](int, int Coluna) {
        // The tick column is passed as an empty name. Any other column passes the name found at
        // its position, and a position without one also ends up empty. The row of the click is not
        // passed on.
        const QString coluna = Coluna == 0 ? QString() : ColunasGrade(u"dbgAplicacoes"_s).value(Coluna);
        evento([&ap, coluna] { ap.dbgAplicacoesCellClick(coluna); });
    });
    new FiltroEventosCadProd(aplicacoes, [this, &ap](QEvent* Evento) {
        if (Evento->type() != QEvent::KeyPress || encerrando_)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        bool tomada = false;
        protegido([&] { tomada = ap.dbgAplicacoesKeyDown(tecla->key(), tecla->modifiers()); });
        // True keeps the grid from also acting on a key the topic took. The default is false, so
        // other keys keep moving the cursor as usual.
        return tomada;
    });

    // The prices per grade: typing only where the column takes it, a price
    // typed into the row, a title clicked sorts.
    auto* custos = static_cast<QTableWidget*>(controles_.Controle(u"GridCustos"_s));
    // This filter judges the key that would start an edit, while the grid itself has the focus.
    // Once an editor is open it receives the keys, and the delegate below applies the same
    // character test there.
    new FiltroEventosCadProd(custos, [this, custos, &gr](QEvent* Evento) {
        if (Evento->type() != QEvent::KeyPress || encerrando_)
            return false;
        const QChar c = caractereCadProd(static_cast<QKeyEvent*>(Evento));
        // Arrows, Enter and Tab pass here, so moving about works even in columns that take no
        // typing.
        if (c.isNull() || !(c.isPrint() || c == u'\b'))
            return false;
        const int coluna = custos->currentColumn();
        // Here the default is to drop: without a clear yes from the topic the character must not
        // start an edit.
        bool descarta = true;
        protegido([&] {
            // The column is asked first and the character only if the column takes typing. Both
            // must agree for the key to go on.
            descarta = !gr.PHabilitaEdicaoPrecoGrade(coluna) || !TGradesCadProd::GridCustosKeyPress(coluna, c);
        });
        return descarta;
    });
    // setItemDelegate does not take ownership, so the delegate is given the grid as its parent.
    custos->setItemDelegate(new DelegadoEdicaoCadProd(
        custos,
        [this, &gr](int Coluna) {
            // Stays false unless the topic says yes, so in doubt the cell does not open.
            bool pode = false;
            protegido([&] { pode = !encerrando_ && gr.PHabilitaEdicaoPrecoGrade(Coluna); });
            return pode;
        },
        [](int Coluna, QChar Tecla) { return TGradesCadProd::GridCustosKeyPress(Coluna, Tecla); }));
    connect(custos, &QTableWidget::itemChanged, this, [this, custos, &gr](QTableWidgetItem* Item) {
        // The handler below gets a column and a text but no row, so the row that changed is made
        // the current one before it runs.
        if (custos->currentRow() != Item->row())
            custos->setCurrentCell(Item->row(), Item->column());
        const int coluna = Item->column();
        // The values are copied out of the item first, so the action does not depend on Item if
        // the grid is refilled while it runs.
        const QString texto = Item->text();
        evento([&gr, coluna, texto] { gr.cdsPrecosGradeGRADESetText(coluna, texto); });
    });
    connect(custos->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, &gr](int Coluna) {
        // The sort goes by column name, unlike the price typed above, which is passed by column
        // number.
        const QString coluna = ColunasGrade(u"GridCustos"_s).value(Coluna);
        evento([&gr, coluna] { gr.GridCustosTitleClick(coluna); });
    });

    // The tax profiles: a double click on a link, Ctrl+Del removes it,
    // Enter or Tab leaves the grid for the prices.
    TPerfisImpostoCadProd& pf = m.PerfisImposto();
    auto* perfis = static_cast<QTableWidget*>(controles_.Controle(u"dbgPerfilImposto"_s));
    connect(perfis, &QTableWidget::cellDoubleClicked, this,
            [this, &pf] { evento([&pf] { pf.dbgPerfilImpostoDblClick(); }); });
    new FiltroEventosCadProd(perfis, [this, &pf](QEvent* Evento) {
        if (Evento->type() != QEvent::KeyPress || encerrando_)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(Evento);
        // testFlag accepts further modifiers beside Ctrl. Delete alone falls through to the grid.
        if (tecla->key() == Qt::Key_Delete && tecla->modifiers().testFlag(Qt::ControlModifier)) {
            protegido([&pf] { pf.dbgPerfilImpostoExcluir(); });
            return true;
        }
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter || tecla->key() == Qt::Key_Tab) {
            protegido([&pf] { pf.dbgPerfilImpostoSaida(); });
            // Swallowing matters most for Tab: the filter runs before Qt's own Tab handling, which
            // would otherwise move to the next cell after the topic has moved on. Shift+Tab
            // arrives as Key_Backtab and is not taken.
            return true;
        }
        return false;
    });

    // The substitution per state: a cell edited goes into its row.
    auto* porUF = static_cast<QTableWidget*>(controles_.Controle(u"dbgSTPorUF"_s));
    connect(porUF, &QTableWidget::itemChanged, this, [this, &st](QTableWidgetItem* Item) {
        // This handler is told the row, so the current cell need not be moved as in the price
        // grid. Row, column name and text are copied out before the action runs.
        const int linha = Item->row();
        const QString campo = ColunasGrade(u"dbgSTPorUF"_s).value(Item->column());
        const QString texto = Item->text();
        evento([&st, linha, campo, texto] { st.dbgSTPorUFEditado(linha, campo, texto); });
    });
}

// Pages are recognised by name, not by position, so their order in the tab widget does not matter
// here. currentChanged comes only when the page really changes; choosing the page already shown
// runs nothing.
void TFCdProd::ligarPaginas()
{
    TMotorCadProd& m = *motor_;
    // A page shown: its own handler, after the page control's.
    connect(paginas_, &QTabWidget::currentChanged, this, [this, &m] {
        // The name is asked for when the signal arrives. Pages not listed need no action and fall
        // through.
        const QString aba = AbaAtual();
        if (aba == u"DadosTributarios"_s)
            evento([&m] { m.Icms().DadosTributariosShow(); });
        else if (aba == u"Precos"_s)
            evento([&m] { m.Precos().PrecosShow(); });
        else if (aba == u"TabAplic"_s)
            evento([&m] { m.Aplicacoes().TabAplicShow(); });
    });
    auto* tributarias = static_cast<QTabWidget*>(controles_.Controle(u"DadosTrib"_s));
    // The inner tax pages have their own signal. Opening DadosTributarios in the outer control
    // does not raise it, so SubstTributShow waits for a change among the inner pages.
    connect(tributarias, &QTabWidget::currentChanged, this, [this, &m] {
        const QString aba = AbaAtual(u"DadosTrib"_s);
        if (aba == u"SubstTribut"_s)
            evento([&m] { m.Substituicao().SubstTributShow(); });
        else if (aba == u"tabPerfilImposto"_s)
            evento([&m] { m.PerfisImposto().tabPerfilImpostoShow(); });
    });
    auto* pgPrecos = static_cast<QTabWidget*>(controles_.Controle(u"pgcPrecosProduto"_s));
    // Every change of page here runs the same handler, which is not told the page.
    connect(pgPrecos, &QTabWidget::currentChanged, this, [this, &m] { evento([&m] { m.Grades().pgcPrecosProdutoChange(); }); });
}

// Turns one focus move into the exit of the control left, the exit of a group left with it, and
// the entry of the control that ends up focused. Going from CodGrupo to CodSubGrupo runs the two
// exit steps of CodGrupo and then CodigoEnter for CodSubGrupo.
void TFCdProd::focoMudou(QWidget* Antes, QWidget* Agora)
{
    // The focus moves an exit handler makes (a message, a field disabled,
    // another focused) are part of leaving that field: only the control
    // that holds the focus when it is done is entered.
    if (trocandoFoco_ || encerrando_ || !motor_)
        return;
    // Only a move between two controls of the window leaves one and enters
    // the other: another window, a message or a list dropped down taking the
    // focus (and giving it back) is none.
    if (!Antes || !Agora || !isAncestorOf(Antes) || !isAncestorOf(Agora))
        return;
    // Controls are compared by name, so a move between two widgets that answer to the same name is
    // neither an exit nor an entry.
    const QString saiu = controles_.NomeDe(Antes, this);
    const QString proximo = controles_.NomeDe(Agora, this);
    if (saiu == proximo)
        return;
    // Set before any handler runs, so that focus changes caused by the handlers come back here and
    // return at the first test.
    trocandoFoco_ = true;
    // The destructor clears the flag on each way out, the early return below and an exception
    // included. Left set, it would stop all later exits and entries.
    const struct Restaura {
        bool& b;
        ~Restaura() { b = false; }
    } restaura{trocandoFoco_};

    // A field the rules disabled or hid under the focus was not left by the
    // user: its exit does not run.
    const QString deixado = Antes && Antes->isEnabled() && Antes->isVisible() ? saiu : QString();
    if (const auto s = saidas_.constFind(deixado); !deixado.isEmpty() && s != saidas_.cend())
        protegido(*s);
    // The supplier frame and the tax pages left as a whole.
    for (const auto& [grupo, acao] :
         {std::pair<QString, std::function<void()>>{u"FramePrincipalFornec"_s,
                                                     [this] { motor_->Identificacao().FramePrincipalFornecExit(); }},
          std::pair<QString, std::function<void()>>{u"DadosTrib"_s, [this] { motor_->Icms().DadosTribExit(); }}}) {
        const QWidget* g = controles_.Controle(grupo);
        // A group is left when the focus came from inside it and goes outside it. A move between
        // two fields within DadosTrib runs only the field's exit; a move from there to Preco also
        // runs DadosTribExit, after the field's own exit.
        if (!deixado.isEmpty() && g->isAncestorOf(Antes) && !(Agora && g->isAncestorOf(Agora)))
            protegido(acao);
    }

    // The focus is asked for again because the exits may have moved it, so Agora may no longer
    // hold it.
    QWidget* focado = QApplication::focusWidget();
    const QString entrou = focado && isAncestorOf(focado) ? controles_.NomeDe(focado, this) : QString();
    // An exit that refuses the value and puts the focus back ends here: the user never got away
    // from the field, so it is not entered again.
    if (entrou == saiu)
        return;
    // trocandoFoco_ is still set while the entry runs, so a focus move the entry makes runs no
    // exit or entry of its own.
    if (const auto e = entradas_.constFind(entrou); !entrou.isEmpty() && e != entradas_.cend())
        protegido(*e);
}
