/*
 * Fills the history tabs of the supplier register: purchase orders, entry invoices, payables,
 * their movements and credits. Rows come from consultas_ as hashes keyed by column name, are
 * turned into text through the column tables below and are handed to visao_ as grids, with
 * summaries beside the orders and invoices. The orders and invoices loaded stay in ordens_ and
 * notas_, because the item sheets find their document by the grid's current row. Clearing
 * therefore empties lists and grids together, and each load clears first. Credits load apart, when
 * their page is shown or a branch is picked, using the branch list that Mostrar fills.
 */
#include "registers/partners/historico_fornecedor.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/titulos/docurec.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "registers/partners/visao_historico_fornecedor.h"

#include <QDate>
#include <qnamespace.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// How a column of a history grid is shown.
enum class HistoricoFormato { Texto, Data, Dinheiro, Quantidade, Situacao, TipoMov };

// One grid column: the key looked up in the row's hash, the heading and the way its value is
// turned into text. The order of the entries in a table is the order of the columns on the screen.
struct HistoricoColuna {
    // Read as Latin-1, so keep it to plain ASCII column names.
    const char* campo;
    // Read as UTF-8, which lets the headings carry accents.
    const char* titulo;
    HistoricoFormato formato;
};

using HF = HistoricoFormato;

const HistoricoColuna kHistoricoColunasOCs[] = {
    {"NUMEROOC", "Número OC", HF::Texto},     {"CODCOMPRADOR", "Cód. Cprd.", HF::Texto},
    {"NOMECOMPRADOR", "Comprador", HF::Texto}, {"DT_EMISSAO", "Dt. Emissão", HF::Data},
    {"CODPRAZO", "Cód. Prazo", HF::Texto},     {"DESCPRAZO", "Prazo", HF::Texto},
    {"FECHADO", "Fechado", HF::Texto},         {"AUTORIZADO", "Autoriz.", HF::Texto},
    {"VALOR", "Valor", HF::Dinheiro},
};

const HistoricoColuna kHistoricoColunasOCItens[] = {
    {"CODEMPRESA", "Filial", HF::Texto},         {"CODITEM", "Código", HF::Texto},
    {"DESCRICAO", "Descrição", HF::Texto},       {"CODGRADE", "Grade", HF::Texto},
    {"DT_ENTREGA", "Entrega", HF::Data},         {"QUANTIDADE", "Quantidade", HF::Quantidade},
    {"PRECOUNIT", "Preço", HF::Dinheiro},        {"DESCONTO", "Desconto", HF::Dinheiro},
    {"QUANTENTREGUE", "Qt. Entregue", HF::Quantidade}, {"ALIQIPI", "Aliq. IPI", HF::Dinheiro},
    {"ALIQICMS", "Aliq. ICM", HF::Dinheiro},
};

// OPERACAO is put into the rows by descreveOperacoes, so that has to run before this grid is
// shown.
const HistoricoColuna kHistoricoColunasNFs[] = {
    {"CODEMPRESA", "Filial", HF::Texto},     {"NUMERONFORIGINAL", "Nº NF", HF::Texto},
    {"DT_EMISSAO", "Emissão", HF::Data},     {"DT_ENTRADA", "Entrada", HF::Data},
    {"CODOPER", "Cód. Opr.", HF::Texto},     {"OPERACAO", "Operação", HF::Texto},
    {"NUMEROOC", "Nº OC", HF::Texto},        {"NOP", "CFOP", HF::Texto},
    {"TOTALNF", "Total NF", HF::Dinheiro},   {"DESCPERC", "Desc %", HF::Dinheiro},
    {"TOTALIPI", "Total IPI", HF::Dinheiro}, {"ENCARGOS", "Encargos", HF::Dinheiro},
    {"TOTALICM", "Total ICM", HF::Dinheiro}, {"ICMSUBSTIT", "ICM Subst.", HF::Dinheiro},
    {"CODPRAZO", "Cód. Prz.", HF::Texto},    {"PRAZO", "Prazo", HF::Texto},
};

const HistoricoColuna kHistoricoColunasNFItens[] = {
    {"CODPROD", "Código", HF::Texto},      {"CODGRADE", "Grade", HF::Texto},
    {"DESCRICAO", "Descrição", HF::Texto}, {"CFOP", "CFOP", HF::Texto},
    {"QUANTIDADE", "Quantidade", HF::Quantidade}, {"PRECONF", "PrecoNF", HF::Dinheiro},
    {"DESCVLR", "Desc. Vlr", HF::Dinheiro}, {"ALIQIPI", "Aliq. IPI", HF::Dinheiro},
    {"ALIQICM", "Aliq. ICM", HF::Dinheiro}, {"BASEICM", "Base ICM", HF::Dinheiro},
};

// DESCSITU and, in the movements grid, DESCMOV are passed through a translation of their code; the
// text shown isn't the column's own value.
const HistoricoColuna kHistoricoColunasDocuPags[] = {
    {"CODEMPRESA", "Filial", HF::Texto},       {"TIPODOCTO", "Tipo Doc.", HF::Texto},
    {"DESCTIPO", "Desc. Tipo", HF::Texto},     {"CODDOCTO", "Cód. Docto.", HF::Texto},
    {"DT_EMISSAO", "Emissão", HF::Data},       {"DT_VENCIMENTO", "Vencimento", HF::Data},
    {"VALORDOCTO", "Valor", HF::Dinheiro},     {"VALORDESC", "Desconto", HF::Dinheiro},
    {"VALORPAGO", "Pago", HF::Dinheiro},       {"JUROSMULTA", "Multa", HF::Dinheiro},
    {"VALORRESTANTE", "Restante", HF::Dinheiro}, {"DESCSITU", "Situação", HF::Situacao},
    {"HISTORICO", "Histórico", HF::Texto},
};

const HistoricoColuna kHistoricoColunasMoviPags[] = {
    {"CODEMPRESA", "Filial", HF::Texto},      {"TIPODOCTO", "Tipo Doc.", HF::Texto},
    {"DESCTIPO", "Desc. Tipo", HF::Texto},    {"CODDOCTO", "Cód. Docto", HF::Texto},
    {"NUMORD", "Nº Ordem", HF::Texto},        {"DESCMOV", "Tipo Mov.", HF::TipoMov},
    {"DT_MOVIMENTO", "Data Mov.", HF::Data},  {"DT_VENCIMENTO", "Vencimento", HF::Data},
    {"VALORDESC", "Desconto", HF::Dinheiro},  {"VALORMOV", "Valor", HF::Dinheiro},
    {"JUROSMULTA", "Juros/Multa", HF::Dinheiro}, {"OBSERVACAO", "Observação", HF::Texto},
};

const HistoricoColuna kHistoricoColunasCreditos[] = {
    {"CODEMPRESA", "Filial", HF::Texto},      {"DATA_MOVIMENTO", "Data", HF::Data},
    {"TIPODOCUMENTO", "Tipo", HF::Texto},     {"DOCUMENTO", "Documento", HF::Texto},
    {"TIPOREGISTRO", "T.R.", HF::Texto},      {"TIPODOCUMENTOBAIXA", "Tp. Doc. Baixa", HF::Texto},
    {"DOCUMENTOBAIXA", "Doc. Baixa", HF::Texto}, {"VALORGERADO", "Gerado", HF::Dinheiro},
    {"VALORAPROVEITADO", "Aproveitado", HF::Dinheiro},
};

// Indexed by the movement type's digit, so the order matters and there must be ten entries, for
// "0" to "9".
const char* const kHistoricoTiposMov[] = {"Devolucao",    "Entrada Docto.", "Transferencia", "Protesto",
                                          "Liq. Total",   "Liq. Parcial",   "Prorrogacao",   "Cancelamento",
                                          "Estorno Liq.", "Devolução"};

const QString kHistoricoTodasFiliais = u"Todas as filiais"_s;
const QString kHistoricoDicaCredito = u"Os créditos de cor verde são da filial ativa no momento"_s;

// A null or unreadable date gives an empty cell instead of a made-up date.
QString historicoData(const QVariant& Valor)
{
    if (Valor.isNull() || !Valor.isValid())
        return {};
    const QDateTime d = Valor.toDateTime();
    return d.isValid() ? formatoBR::data(d.date()) : QString();
}

// A null amount stays blank, to be told apart from a real zero. Money is shown with 2 decimals and
// quantities with 3. A column missing from the row gives an invalid variant and so ends blank in
// the date, number and plain text formats.
QString historicoCelula(const QVariantHash& Linha, const HistoricoColuna& Coluna)
{
    const QVariant v = Linha.value(QLatin1String(Coluna.campo));
    switch (Coluna.formato) {
    case HF::Data:
        return historicoData(v);
    case HF::Dinheiro:
        return v.isNull() || !v.isValid() ? QString() : formatoBR::numero(v.toDouble(), 2);
    case HF::Quantidade:
        return v.isNull() || !v.isValid() ? QString() : formatoBR::numero(v.toDouble(), 3);
    case HF::Situacao:
        return THistoricoFornecedor::SituacaoDocuPagGetText(v.toString());
    case HF::TipoMov:
        return THistoricoFornecedor::TipoMovMoviPagGetText(v.toString());
    case HF::Texto:
        break;
    }
    return v.toString();
}

// N is taken from the column table itself, so the headings and the cells of each row always have
// the same number of columns.
template <std::size_t N>
void historicoMostraGrade(IVisaoHistoricoFornecedor& Visao, const QString& Grade,
                          const HistoricoColuna (&Colunas)[N], const QList<QVariantHash>& Linhas)
{
    QStringList titulos;
    for (const auto& c : Colunas)
        titulos << QString::fromUtf8(c.titulo);
    QList<QStringList> celulas;
    celulas.reserve(Linhas.size());
    for (const QVariantHash& l : Linhas) {
        QStringList linha;
        linha.reserve(static_cast<qsizetype>(N));
        for (const auto& c : Colunas)
            linha << historicoCelula(l, c);
        celulas << linha;
    }
    Visao.DefinirGrade(Grade, titulos, celulas);
}

// Shows the grid with no rows, which keeps its headings in place.
template <std::size_t N>
void historicoLimpaGrade(IVisaoHistoricoFornecedor& Visao, const QString& Grade, const HistoricoColuna (&Colunas)[N])
{
    historicoMostraGrade(Visao, Grade, Colunas, {});
}

}  // namespace

// The hint is set on the view right here, so the view must be ready for calls before this object
// is built. Estado, Cadastro and Visao are kept by reference and must outlive it.
THistoricoFornecedor::THistoricoFornecedor(TCustomConnection* Conexao, const TEstadoCadForne& Estado,
                                           IVisaoCadForne& Cadastro, IVisaoHistoricoFornecedor& Visao)
    : conexao_(Conexao), consultas_(Conexao), estado_(Estado), cadastro_(Cadastro), visao_(Visao)
{
    visao_.DefinirDica(u"GridCredito"_s, kHistoricoDicaCredito);
}

QString THistoricoFornecedor::codigo() const
{
    return cadastro_.Texto(u"CodFornec"_s).trimmed();
}

// ---------------------------------------------------------------- texts

QString THistoricoFornecedor::SituacaoDocuPagGetText(const QString& Situacao)
{
    return DescricaoSituacaoDocurec(Situacao.trimmed());
}

QString THistoricoFornecedor::TipoMovMoviPagGetText(const QString& TipoMov)
{
    const QString t = TipoMov.trimmed();
    QString descricao = u"Indefinido ???"_s;
    // Checks size and range before indexing, as anything but one digit would read outside the ten
    // descriptions.
    if (t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9')
        descricao = QString::fromUtf8(kHistoricoTiposMov[t.at(0).unicode() - u'0']);
    return descricao.leftJustified(14, u' ');
}

// ---------------------------------------------------------------- summaries

TResumoDocumentos THistoricoFornecedor::Resumir(const QList<QVariantHash>& Linhas, const QString& ColData,
                                                const QString& ColNumero, const QString& ColValor)
{
    // First and last follow the order of the list, not a comparison of dates, so the rows must
    // come sorted from the query. For values 100, 250 and 250 the total is 600, the count 3 and
    // the mean 200.
    TResumoDocumentos r;
    if (Linhas.isEmpty())
        return r;
    const auto documento = [&](const QVariantHash& l) {
        return TResumoDocumentos::TDocumento{l.value(ColData).toDateTime(), l.value(ColNumero).toString(),
                                             l.value(ColValor).toDouble()};
    };
    r.Primeiro = documento(Linhas.first());
    // Starts at zero and is compared with a strict "greater than": the earlier of two equal values
    // stays the largest, and a list with nothing above zero leaves TemMaior false.
    double maior = 0;
    for (const QVariantHash& l : Linhas) {
        const double valor = l.value(ColValor).toDouble();
        // A null value counts as 0 here but still adds to the count, so it lowers the mean.
        r.Total += valor;
        ++r.Quantidade;
        if (valor > maior) {
            maior = valor;
            r.Maior = documento(l);
            r.TemMaior = true;
        }
    }
    if (r.Quantidade != 0)
        r.Media = r.Total / r.Quantidade;
    r.Ultimo = documento(Linhas.last());
    return r;
}

// Field names are put together from parts: figure "Pri" with suffix "OC" gives "Dt_PriOC",
// "PedidoPriOC" and "ValorPriOC". The totals take the plural suffix, as in "TotalGeralOCs", and
// the mean the singular one, "MediaDeOC". Renaming a field on the screen breaks this without any
// compile error.
void THistoricoFornecedor::limpaResumo(const QString& Sufixo, const QString& SufixoTotal,
                                       const QString& SufixoMedia)
{
    for (const QString& figura : {u"Pri"_s, u"Ult"_s, u"Maior"_s}) {
        visao_.DefinirTexto(u"Dt_"_s + figura + Sufixo, {});
        visao_.DefinirTexto(u"Pedido"_s + figura + Sufixo, {});
        visao_.DefinirTexto(u"Valor"_s + figura + Sufixo, {});
    }
    visao_.DefinirTexto(u"TotalGeral"_s + SufixoTotal, {});
    visao_.DefinirTexto(u"TotalDe"_s + SufixoTotal, {});
    visao_.DefinirTexto(u"MediaDe"_s + SufixoMedia, {});
}

void THistoricoFornecedor::mostraResumo(const TResumoDocumentos& Resumo, const QString& Sufixo,
                                        const QString& SufixoTotal, const QString& SufixoMedia)
{
    // Nothing is written for an empty summary; the fields stay blank because PCarregaHistorico has
    // cleared them before.
    if (Resumo.Quantidade == 0)
        return;
    const auto mostra = [&](const QString& Figura, const TResumoDocumentos::TDocumento& Doc) {
        visao_.DefinirTexto(u"Dt_"_s + Figura + Sufixo, Doc.Data.isValid() ? formatoBR::data(Doc.Data.date()) : QString());
        visao_.DefinirTexto(u"Pedido"_s + Figura + Sufixo, Doc.Numero.trimmed());
        visao_.DefinirValor(u"Valor"_s + Figura + Sufixo, Doc.Valor);
    };
    mostra(u"Pri"_s, Resumo.Primeiro);
    // Without a value above zero there is no largest document, and its three fields stay blank.
    if (Resumo.TemMaior)
        mostra(u"Maior"_s, Resumo.Maior);
    visao_.DefinirValor(u"TotalGeral"_s + SufixoTotal, Resumo.Total);
    // This field shows the number of documents, next to TotalGeral with their sum.
    visao_.DefinirValor(u"TotalDe"_s + SufixoTotal, Resumo.Quantidade);
    visao_.DefinirValor(u"MediaDe"_s + SufixoMedia, Resumo.Media);
    mostra(u"Ult"_s, Resumo.Ultimo);
}

// ---------------------------------------------------------------- history

void THistoricoFornecedor::Limpar()
{
    PLimpaHistorico();
    limpaCreditos();
}

// Loads the history and the branch list but no credits; those wait for PageCreditoShow or a pick
// in the list.
void THistoricoFornecedor::Mostrar(const QString& CodFornec)
{
    PCarregaHistorico(CodFornec);
    limpaCreditos();
    PCarregaFiliaisCredito();
}

void THistoricoFornecedor::PLimpaHistorico()
{
    limpaResumo(u"OC"_s, u"OCs"_s, u"OC"_s);
    limpaResumo(u"NF"_s, u"NFs"_s, u"NF"_s);
    // The lists go with their grids: PageOCChange and PageNFChange use the grid's row as an index
    // into them, and old lists would give another supplier's documents.
    ordens_.clear();
    notas_.clear();
    historicoLimpaGrade(visao_, u"GridOCs"_s, kHistoricoColunasOCs);
    historicoLimpaGrade(visao_, u"GridOCItens"_s, kHistoricoColunasOCItens);
    historicoLimpaGrade(visao_, u"GridNFs"_s, kHistoricoColunasNFs);
    historicoLimpaGrade(visao_, u"GridNFEntrI"_s, kHistoricoColunasNFItens);
    historicoLimpaGrade(visao_, u"GridDocuPags"_s, kHistoricoColunasDocuPags);
    historicoLimpaGrade(visao_, u"GridMoviPags"_s, kHistoricoColunasMoviPags);
    // Goes back to the header sheets, since the item grids have just been emptied and are filled
    // again only by their sheets' change handlers.
    visao_.MostrarFolha(u"PageHistorico"_s, u"HistoricoForn"_s);
    visao_.MostrarFolha(u"PageOC"_s, u"TabOCCabec"_s);
    visao_.MostrarFolha(u"PageNF"_s, u"TabNFEntrC"_s);
}

void THistoricoFornecedor::PCarregaHistorico(const QString& CodFornec)
{
    // Comes before the check for an empty code, so that without a supplier the tabs end empty
    // rather than showing the previous one.
    PLimpaHistorico();
    const QString cod = CodFornec.trimmed();
    if (cod.isEmpty())
        return;

    // Kept in the order shown in the grid, which is what lets a grid row number find its order
    // later.
    ordens_ = consultas_.OrdensCompra(cod);
    mostraResumo(Resumir(ordens_, u"DT_EMISSAO"_s, u"NUMEROOC"_s, u"VALOR"_s), u"OC"_s, u"OCs"_s, u"OC"_s);
    historicoMostraGrade(visao_, u"GridOCs"_s, kHistoricoColunasOCs, ordens_);

    notas_ = consultas_.NotasEntrada(cod);
    // Has to run before the grid is built, as it adds the OPERACAO column to each invoice.
    descreveOperacoes();
    mostraResumo(Resumir(notas_, u"DT_EMISSAO"_s, u"NUMERONFORIGINAL"_s, u"TOTALNF"_s), u"NF"_s, u"NFs"_s,
                 u"NF"_s);
    historicoMostraGrade(visao_, u"GridNFs"_s, kHistoricoColunasNFs, notas_);

    // Payables and movements have no item sheet here, so their rows are shown and not kept.
    historicoMostraGrade(visao_, u"GridDocuPags"_s, kHistoricoColunasDocuPags, consultas_.DocumentosEmAberto(cod));
    historicoMostraGrade(visao_, u"GridMoviPags"_s, kHistoricoColunasMoviPags, consultas_.Movimentos(cod));

    // Selects the first row so that the item sheet has a document to open; -1 stands for no row.
    visao_.DefinirLinhaAtual(u"GridOCs"_s, ordens_.isEmpty() ? -1 : 0);
    visao_.DefinirLinhaAtual(u"GridNFs"_s, notas_.isEmpty() ? -1 : 0);
}

// Reloads the history each time its tab is turned to. With no supplier code in the field there is
// nothing to show, and the user is sent back to the "Dados" tab.
void THistoricoFornecedor::PanFornecChange()
{
    if (cadastro_.AbaAtual() != u"Histórico"_s)
        return;
    if (codigo().isEmpty()) {
        cadastro_.MostrarAba(u"Dados"_s);
        return;
    }
    PCarregaHistorico(codigo());
}

void THistoricoFornecedor::PageOCChange()
{
    if (visao_.FolhaAtual(u"PageOC"_s) != u"TabOCItens"_s)
        return;
    // The row may be -1 or past the end of the list; then the number stays empty, no query is made
    // and the item grid is cleared.
    const int linha = visao_.LinhaAtual(u"GridOCs"_s);
    const QString numero =
        linha >= 0 && linha < ordens_.size() ? ordens_.at(linha).value(u"NUMEROOC"_s).toString() : QString();
    historicoMostraGrade(visao_, u"GridOCItens"_s, kHistoricoColunasOCItens,
                         numero.isEmpty() ? QList<QVariantHash>() : consultas_.ItensOrdemCompra(numero));
}

void THistoricoFornecedor::PageNFChange()
{
    // In any other mode of the register the item grid is left as it is, not even cleared.
    const QString& modo = estado_.Opcao;
    if (modo != u"P"_s && modo != u"C"_s && modo != u"A"_s)
        return;
    if (visao_.FolhaAtual(u"PageNF"_s) != u"TabNFEntrI"_s)
        return;
    const int linha = visao_.LinhaAtual(u"GridNFs"_s);
    QList<QVariantHash> itens;
    // The items are found by branch, NUMERONF and supplier together. NUMERONF is not the number
    // shown in the grid, which is NUMERONFORIGINAL.
    if (linha >= 0 && linha < notas_.size())
        itens = consultas_.ItensNotaEntrada(notas_.at(linha).value(u"CODEMPRESA"_s).toString(),
                                            notas_.at(linha).value(u"NUMERONF"_s).toString(), codigo());
    historicoMostraGrade(visao_, u"GridNFEntrI"_s, kHistoricoColunasNFItens, itens);
}

// Each operation code is looked up once and its description reused: ten invoices with the same
// code make one search. Invoices without a code get no OPERACAO and show a blank cell.
void THistoricoFornecedor::descreveOperacoes()
{
    QHash<QString, QString> descricoes;
    TParametrosBO* parametros = nullptr;
    // Taken by reference, so the column is added to the rows held in notas_ and not to copies.
    for (QVariantHash& nota : notas_) {
        const QString oper = nota.value(u"CODOPER"_s).toString().trimmed();
        if (oper.isEmpty())
            continue;
        auto d = descricoes.find(oper);
        if (d == descricoes.end()) {
            // Fetched at the first code that needs it; with no invoices, or none with an
            // operation, the parameters aren't touched.
            if (!parametros)
                parametros = TParametrosBO::getInstancia(dynamic_cast<TSQLConnection*>(conexao_));
            const auto operacao = parametros->BuscaCdoperc(oper);
            // An unknown code is remembered with an empty description, so it isn't searched again
            // for the next invoice.
            d = descricoes.insert(oper, operacao ? operacao->GetDescricao() : QString());
        }
        nota.insert(u"OPERACAO"_s, *d);
    }
}

// ---------------------------------------------------------------- credits

void THistoricoFornecedor::PCarregaFiliaisCredito()
{
    QStringList filiais;
    try {
        filiais = consultas_.Filiais();
    } catch (const std::exception& e) {
        // Raised again with the class name of the original error after its message, as the type
        // itself is lost in the new exception.
        throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
    // With no branches the list on the screen is left as it was.
    if (filiais.isEmpty())
        return;
    QStringList itens;
    // The entry for all branches is offered only when there are at least two to add up. With a
    // single branch, that branch is the entry at index 0.
    if (filiais.size() > 1)
        itens << kHistoricoTodasFiliais;
    itens << filiais;
    visao_.Habilitar(u"cmbTotalizarPorFilial"_s, true);
    visao_.DefinirItens(u"cmbTotalizarPorFilial"_s, itens);
    visao_.DefinirIndice(u"cmbTotalizarPorFilial"_s, 0);
}

void THistoricoFornecedor::limpaCreditos()
{
    visao_.DefinirTexto(u"edtCreditoGerado"_s, {});
    visao_.DefinirTexto(u"edtCreditoAproveitado"_s, {});
    visao_.DefinirTexto(u"edtCreditoDisponivel"_s, {});
    historicoLimpaGrade(visao_, u"GridCredito"_s, kHistoricoColunasCreditos);
    // The highlight is kept apart from the rows, so it is cleared as well; otherwise old row
    // numbers could colour the next supplier's credits.
    visao_.DestacarLinhas(u"GridCredito"_s, {});
}

void THistoricoFornecedor::PCarregaCreditos()
{
    // Done before the query, so a supplier without credits leaves blank totals and an empty grid.
    limpaCreditos();
    const int indice = visao_.Indice(u"cmbTotalizarPorFilial"_s);
    const QStringList itens = visao_.Itens(u"cmbTotalizarPorFilial"_s);
    // Index 0 gives an empty branch code, both for "Todas as filiais" and for a single branch.
    // From index 1 on, the first two characters of the entry are the code, so the entries must
    // begin with it.
    const QString filial = indice > 0 && indice < itens.size() ? itens.at(indice).left(2) : QString();
    const QList<QVariantHash> creditos = consultas_.Creditos(codigo(), filial);
    if (creditos.isEmpty())
        return;
    PHabilitaTotaisCredito(true);
    historicoMostraGrade(visao_, u"GridCredito"_s, kHistoricoColunasCreditos, creditos);
    double gerado = 0;
    double aproveitado = 0;
    // Row numbers of the logged branch's credits. They match the grid because it was filled from
    // the same list in the same order.
    QList<int> daFilial;
    const QString filialLogada = sessaoAtual::codigoFilial();
    for (int i = 0; i < creditos.size(); ++i) {
        const QVariantHash& c = creditos.at(i);
        if (const QVariant v = c.value(u"VALORGERADO"_s); !v.isNull() && v.isValid())
            gerado += v.toDouble();
        if (const QVariant v = c.value(u"VALORAPROVEITADO"_s); !v.isNull() && v.isValid())
            aproveitado += v.toDouble();
        if (c.value(u"CODEMPRESA"_s).toString().trimmed() == filialLogada)
            daFilial << i;
    }
    visao_.DestacarLinhas(u"GridCredito"_s, daFilial);
    visao_.DefinirValor(u"edtCreditoGerado"_s, gerado);
    visao_.DefinirValor(u"edtCreditoAproveitado"_s, aproveitado);
    // Called by hand after both totals are set, since it reads them back from the fields: 500
    // generated and 120 used leave 380 available.
    edtCreditoGeradoChange();
    visao_.DefinirLinhaAtual(u"GridCredito"_s, 0);
}

void THistoricoFornecedor::edtCreditoGeradoChange()
{
    visao_.DefinirValor(u"edtCreditoDisponivel"_s,
                        visao_.Valor(u"edtCreditoGerado"_s) - visao_.Valor(u"edtCreditoAproveitado"_s));
}

void THistoricoFornecedor::PHabilitaTotaisCredito(bool Sim)
{
    for (const QString& c :
         {u"cmbTotalizarPorFilial"_s, u"edtCreditoGerado"_s, u"edtCreditoAproveitado"_s, u"edtCreditoDisponivel"_s})
        visao_.Habilitar(c, Sim);
}

// Showing the page goes back to the first entry, dropping any branch picked earlier. An empty list
// has no index to set, and the credits are then loaded with an empty branch code.
void THistoricoFornecedor::PageCreditoShow()
{
    if (!visao_.Itens(u"cmbTotalizarPorFilial"_s).isEmpty())
        visao_.DefinirIndice(u"cmbTotalizarPorFilial"_s, 0);
    PCarregaCreditos();
}

void THistoricoFornecedor::cmbTotalizarPorFilialClick()
{
    visao_.DefinirTexto(u"edtCreditoGerado"_s, {});
    visao_.DefinirTexto(u"edtCreditoAproveitado"_s, {});
    visao_.Habilitar(u"cmbTotalizarPorFilial"_s, true);
    PCarregaCreditos();
}

// Only tells whether the key pressed is Ctrl+Delete; nothing is deleted here, and the answer is
// left to the caller.
bool THistoricoFornecedor::GridCreditoKeyDown(int Tecla, bool Ctrl)
{
    return Ctrl && Tecla == Qt::Key_Delete;
}
