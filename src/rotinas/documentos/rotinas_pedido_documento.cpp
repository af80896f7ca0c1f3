/*
 * Answers questions about one order, coupon, product or document by combining the rows
 * TConsultasPedidoDocumento reads with the system parameters and the logged branch. The
 * validations return true as soon as one condition makes the rule irrelevant, and warn the user
 * just before returning false. The coupon, denial and batch routines turn stored codes into
 * amounts or printable text. Nothing is kept between calls: the connection comes from the caller
 * or from dbMovanta::atual(), and results go back as return values or through reference
 * parameters, which are overwritten.
 */
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include "core/negocio/consultas_registros.h"
#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "rotinas/documentos/consultas_pedido_documento.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <cmath>

namespace {

// A value as a string constant of dialect 1 (double quotes, inner ones
// doubled), for the statement texts the product search is handed.
QString constanteDocumento(const QString& Valor)
{
    // The copy is needed because replace works in place and Valor is const. The text A"B comes out
    // as "A""B", so an inner quote cannot end the constant early.
    QString v = Valor;
    return QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The sale's product, or the one whose stock it lowers: its FRACIONADO.
QString fracionadoDoProduto(TCustomConnection* Conexao, const QString& CodProd)
{
    // The link is followed one step: when CODPRODBAIXA is filled, that product's switch decides
    // and its own CODPRODBAIXA, read into outra, is ignored. A missing row, for either product,
    // gives an empty text, which the caller treats as not fractionable.
    QString fracionado;
    QString baixa;
    if (!TConsultasPedidoDocumento::FracionadoProduto(Conexao, CodProd, fracionado, baixa))
        return {};
    if (baixa.trimmed().isEmpty())
        return fracionado;
    QString daBaixa;
    QString outra;
    return TConsultasPedidoDocumento::FracionadoProduto(Conexao, baixa, daBaixa, outra) ? daBaixa : QString();
}

// A column of the batch row as text; empty when the batch has no row.
QString campoDoLote(TSQLQuery& Lotes, const char* Coluna)
{
    // The end-of-data test comes first because a batch can appear in the movement without a
    // matching batch row; its dates are then printed blank.
    return Lotes.Eof() ? QString() : Lotes.FieldByName(QLatin1String(Coluna)).AsString();
}

}  // namespace

bool FValidaFracionado(const QString& CodProd, const QString& Quantidade)
{
    // Thousands dots must go before the conversion: "1.234,5" becomes "1234,5" and then 1234.5,
    // whose remainder after truncation is 0.5, so the check goes on. "1.234" becomes 1234, has no
    // remainder and passes at once, without reading parameters or product.
    QString texto = Quantidade;
    texto.remove(QLatin1Char('.'));
    const double quantidade = conversaoTexto::converterReal(texto);
    if (quantidade - std::trunc(quantidade) <= 0)
        return true;
    // Without a parameter record controla stays empty, which means fractions are not controlled
    // and the quantity is accepted.
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const QString controla = parafat ? parafat->GetControlaprodutofracionado() : QString();
    // The order of the two tests matters: the product is read from the database only when the
    // control is switched on. Anything but "S" refuses the fraction, including the empty text of a
    // product that was not found.
    if (controla == QLatin1String("S") && fracionadoDoProduto(dbMovanta::atual(), CodProd) != QLatin1String("S")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Esse produto não pode ser fracionado."));
        return false;
    }
    return true;
}

void FMontaSQLProduto(const QString& PrecoPorFilial, QString& SQL)
{
    // Columns read from PRODUTO whatever the price source. Those that depend on PrecoPorFilial are
    // kept apart in precos, so a new price column has to go there to follow the branch's prices.
    static const char* const colunas[] = {
        "CODPROD", "DESCRICAO", "ACEITAPRECOZERO", "CODSEGMENTOSUBTRIBSAIDA", "DVV", "NOTA_ULT_ENT3",
        "SEGMENTOICMDIVERSOS", "ALIQICMSDIVERSOS", "CODSUBGRUPO", "EMBALAGEM", "PERC_IVA", "SEGMENTOICMLUCRO",
        "SOLICITA_QUANTIDADE_ADICIONAL", "ALIQICMSDIVERSOS2", "CODTRIBUT00", "ENVIADO", "PERCBASESUBSTRIBSAIDA",
        "SUBSTRIB", "ALIQICMSPDV", "CODTRIBUT01", "ESTMAXIMO", "PERCBASESUBSTRIBSAIDAR1", "SUBSTRIBSAIDA",
        "ALIQICMSREG00", "CODTRIBUT02", "ESTMINIMO", "PERCBASESUBSTRIBSAIDAR2", "SUBSTRIBSAIDAR1", "ALIQICMSREG01",
        "CODTRIBUT03", "FATORCONVBAIXA", "PERCBASESUBSTRIBSAIDAR3", "SUBSTRIBSAIDAR2", "ALIQICMSREG02",
        "CODTRIBUTDIVERSOS", "FATORCONVERSAO", "PERCBASESUBSTRIBSAIDAR4", "SUBSTRIBSAIDAR3", "ALIQICMSREG03",
        "CODTRIBUTDIVERSOS2", "FORNEC_ULT_ENT1", "PERCICMMARGEMLUCRO", "SUBSTRIBSAIDAR4", "ALIQINTERNAICMLUCRO",
        "CODVOLUME", "FORNEC_ULT_ENT2", "PERCICMSSUBSTRIBSAIDA", "SUGESTAO", "ALIQIPI", "COMISSAO", "FORNEC_ULT_ENT3",
        "PERCICMSSUBSTRIBSAIDAR1", "TEMSUBITENS", "ALIQISS", "COMISSAOVLR", "FRACIONADO", "PERCICMSSUBSTRIBSAIDAR2",
        "TIPODIVERSOS", "ATIVO", "CONSIDERACOMISSAO", "GARANTIA", "PERCICMSSUBSTRIBSAIDAR3", "TIPOENTREGA",
        "BASEICMSDIVERSOS", "CONTACXA", "GRADE", "PERCICMSSUBSTRIBSAIDAR4", "TIPOLISTA", "BASEICMSDIVERSOS2",
        "CONTROLELOTE", "ITEMPORTARIA790", "PERCPERDA", "TIPOMEDICAMENTO", "BASEICMSREG00", "CONTROLESERIE",
        "ITEMPORTARIAFORAUF", "PESO", "TIPOPROD", "BASEICMSREG01", "CUSTODOLAR", "LIMFIMLOTEENTREGA", "PR_ULT_ENT1",
        "UNIDADEENT", "BASEICMSREG02", "CUSTOOPERC", "LIMINILOTEENTREGA", "PR_ULT_ENT2", "UNIDADEMULTIPLO",
        "BASEICMSREG03", "DATA_ULT_ALTERACAO", "LUCROPREVISTO", "PR_ULT_ENT3", "UNIDADESAIDA", "CAMPOLIVRE1",
        "DATA_ULT_ENT1", "LUCROSUBSTRIB", "PRECO_ANTERIOR", "VALORIPI", "CAMPOLIVRE2", "DATA_ULT_ENT2", "MENSAGEM00",
        "PRECODOLAR", "VLRCOBRAROPER", "CAMPOLIVRE3", "DATA_ULT_ENT3", "MENSAGEM01", "CAMPOLIVRE4",
        "DATA_ULT_REAJUSTE", "MENSAGEM02", "PRINCIPALFORNEC", "CODCLASFIS", "DESCONTOMAXIMO", "MENSAGEM03",
        "PRODBALANCA", "CODFABRIC", "DESCPERCPADRAO", "MENSAGEMDIVERSOS", "PRODBLOQUEADO", "CODFRETE",
        "MENSAGEMDIVERSOS2", "QUANT_ULT_ENT1", "CODGENEROITEM", "DESCRICAO2", "MULTDIVBAIXA", "QUANT_ULT_ENT2",
        "CODGRUPO", "DESCRICAO3", "MULTDIVIDE", "QUANT_ULT_ENT3", "CODLOCAL", "DIASESTMAXIMO", "MULTIPLO", "REDUTOR",
        "DIASESTMINIMO", "NOTA_ULT_ENT1", "REFERENCIA", "CODPRODBAIXA", "DT_CADASTRO", "NOTA_ULT_ENT2",
        "REFFABRICANTE", "OBSERVACAO", "CODTIPOPRODUTO", "PERCIVASUBSTRIBSAIDA", "PERCIVASUBSTRIBSAIDA1",
        "PERCIVASUBSTRIBSAIDA2", "PERCIVASUBSTRIBSAIDA3", "PERCIVASUBSTRIBSAIDA4", "CODENQIPI", "ESCALARELEVANTE",
        "PERCPADRAODIFERIMENTO"};
    static const char* const precos[] = {
        "LUCRO", "LUCRO2", "LUCRO3", "LUCRO4", "HORAINICPROMOCAO", "PRECO", "PRECO2", "PRECO3", "PRECO4",
        "DESCRICAOPRECO", "DESCRICAOPRECO2", "DESCRICAOPRECO3", "DESCRICAOPRECO4", "PRECOPROMO", "DATAFIMPROMO",
        "DATAINIPROMO", "MARKUPPRECO1", "MARKUPPRECO2", "MARKUPPRECO3", "MARKUPPRECO4"};
    // The logged branch serves twice below: as the key of the price rows and as the source of the
    // product code prefix.
    const QString filial = ValoresLogin().FilialLogada;
    const bool porFilial = PrecoPorFilial == QLatin1String("S");
    QStringList lista;
    for (const char* c : colunas)
        lista << QStringLiteral("PRODUTO.") + QLatin1String(c);
    // The qualifier has to agree with the porFilial flag passed on below, since PRECOFILIAL is
    // joined in the statement only when that flag is true.
    const QString tabelaPreco = porFilial ? QStringLiteral("PRECOFILIAL.") : QStringLiteral("PRODUTO.");
    for (const char* c : precos) {
        // The branch's price rows carry no promotion start time.
        if (!(porFilial && qstrcmp(c, "HORAINICPROMOCAO") == 0))
            lista << tabelaPreco + QLatin1String(c);
    }
    // Restriction by code prefix: with "S" the whole branch code is the prefix, with "E" just its
    // second character. For branch "01" that gives the patterns "01%" and "1%". With another
    // value, or without the parameter record, prefixo stays empty and the statement gets no such
    // condition.
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    const QString restricao = paracad ? paracad->GetCodempresaprod() : QString();
    QString prefixo;
    if (restricao == QLatin1String("S"))
        prefixo = constanteDocumento(filial + QLatin1Char('%'));
    else if (restricao == QLatin1String("E"))
        prefixo = constanteDocumento(filial.mid(1, 1) + QLatin1Char('%'));
    // The branch, the code "0" and the prefix go in as quoted constants because the caller
    // receives a finished text and no parameters to bind.
    SQL = TConsultasPedidoDocumento::TextoPesquisaProduto(lista, porFilial, constanteDocumento(filial),
                                                          constanteDocumento(QStringLiteral("0")), prefixo);
}

// Works on plain text in two passes, ignoring case. The first moves the price columns to
// PrecoFilial, matching by beginning and not by whole word; the second puts back the product
// columns that merely start like a price column. Adding a name to the first list means checking
// which other PRODUTO columns begin with it.
void FTrocaColunasPrecoFilial(const QString& Texto, QString& Result)
{
    static const char* const colunas[] = {"Preco", "Preco2", "Preco3", "Preco4", "DescricaoPreco", "DescricaoPreco2",
                                          "DescricaoPreco3", "DescricaoPreco4", "Lucro", "Lucro2", "Lucro3",
                                          "Lucro4", "DataIniPromo", "DataFimPromo", "PrecoPromo"};
    Result = Texto;
    // Since "Produto.Preco" also matches the start of "Produto.Preco2", the longer names are
    // usually converted already when their turn comes; the later pass then finds nothing and does
    // no harm. "Produto.PrecoDolar" becomes "PrecoFilial.PrecoDolar" here and "produto.precodolar"
    // in the next loop.
    for (const char* c : colunas)
        Result.replace(QStringLiteral("Produto.") + QLatin1String(c), QStringLiteral("PrecoFilial.") + QLatin1String(c),
                       Qt::CaseInsensitive);
    // Step one caught the beginnings of these product columns: they stay.
    for (const char* c : {"lucrosubstrib", "precodolar", "lucroprevisto", "preco_anterior"})
        Result.replace(QStringLiteral("precofilial.") + QLatin1String(c), QStringLiteral("produto.") + QLatin1String(c),
                       Qt::CaseInsensitive);
}

bool FValidaItemICMSNFe(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                        const QString& TipoPedido, const QString& CodCliente, bool UtilizaNFe, bool UtilizaNFSe)
{
    QList<double> aliquotas;
    QString codOper;
    const bool temItens = TConsultasPedidoDocumento::AliquotasISSItens(Conexao, CodEmpresa, CodPedido, TipoPedido,
                                                                       CodCliente, aliquotas, codOper);
    // An order without items, one not issued as NF-e, or one that also uses NFS-e is outside this
    // rule.
    if (!temItens || !UtilizaNFe || UtilizaNFSe)
        return true;
    // An item with an ISS rate of zero counts as subject to ICMS, and one such item is enough:
    // rates 5, 0, 5 pass, while 5, 5 go on to the next tests.
    bool itemIcms = false;
    for (double aliquota : aliquotas)
        itemIcms = itemIcms || aliquota == 0;
    if (itemIcms)
        return true;
    // Type "1" exempts the order. An operation that is not found does not: the check then goes on
    // to the state.
    const auto operacao = TCdopercDaoImpl(TParametrosBO::getInstancia()->Conexao()).BuscaPorCodigo(codOper);
    if (operacao && operacao->GetTpoperacao() == QLatin1String("1"))
        return true;
    // The state is that of the logged branch, not of CodEmpresa, and it is looked up last, when no
    // other condition has already accepted the order.
    QString estado;
    consultasTributarias::PRetornaEstadoFilial(Conexao, ValoresLogin().FilialLogada, estado);
    if (estado != QLatin1String("MG"))
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("A NF-e deve ter pelo menos um item que seja produto sujeito ao ICMS."));
    return false;
}

bool FPossuiItensAvulsos(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                         const QString& TipoPedido, const QString& CodCliente)
{
    // This parameter is read for CodEmpresa, the order's company, and not for the logged branch.
    const bool formularioContinuo =
        TParametrosBO::getInstancia()->RetornaParanfe(CodEmpresa)->GetNfservformcont() == QLatin1String("S");
    int produtos = 0;
    int servicos = 0;
    TConsultasPedidoDocumento::ProdutosServicos(Conexao, CodEmpresa, CodPedido, TipoPedido, CodCliente, produtos,
                                                servicos);
    // With no products and 2 services the answer is false on continuous forms and true otherwise;
    // a single product makes it true in both cases.
    return formularioContinuo ? produtos > 0 : produtos > 0 || servicos > 0;
}

bool FPedidoEcommerce(TSQLConnection* Conexao, const QString& CodPedido, const QString& CodEmpresa)
{
    // The table probe must come before the query, because installations without the e-commerce
    // module lack the tables it would read. A blank order code is answered here as well, without a
    // query.
    if (!sondasFiscais::FExisteTabela(Conexao, QStringLiteral("ECOM_PRODUTO_FILHO")) || CodPedido.trimmed().isEmpty())
        return false;
    return TConsultasPedidoDocumento::PedidoEcommerce(Conexao, CodPedido, CodEmpresa);
}

void PRetornaPedidoEcommerce(TCustomConnection* Conexao, const QString& TipoPedido, const QString& CodPedido,
                             const QString& CodEmpresa, QString& CodPedidoEcom)
{
    // Clearing before the try guarantees that a failed query leaves an empty code and not the
    // value the caller had in the variable.
    CodPedidoEcom.clear();
    try {
        // This lookup is a side question for the caller, so an error becomes a warning and does
        // not interrupt the work in progress.
        CodPedidoEcom = TConsultasPedidoDocumento::CodigoPedidoEcommerce(Conexao, TipoPedido, CodPedido, CodEmpresa);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao verificar se o pedido foi emitido via Ecommerce: ")
                                    + MensagemDe(e));
    }
}

bool FCupomTruncado(const QString& CodEmpresa, const QString& PDV, const QString& Cupom)
{
    // The point of sale is brought to the four-position form before the lookup, so a caller may
    // pass the short form, as FArredondaCupom does with two characters.
    return TConsultasPedidoDocumento::CupomTruncado(dbMovanta::atual(), CodEmpresa, FStrZero(PDV, 4), Cupom);
}

double FArredondaCupom(const QString& CodEmpresa, const QString& PdvCupom, double Valor)
{
    // "01000123" splits into point of sale "01" and coupon "000123". For a value of 10.129 a
    // truncated coupon gives 10.12 and any other gives 10.13; a total recomputed the other way
    // could differ from the printed coupon by a cent.
    if (FCupomTruncado(CodEmpresa, PdvCupom.left(2), PdvCupom.mid(2, 6)))
        return FTruncaDecimais(2, Valor);
    return FArredonda(2, Valor);
}

void PRetornaMotivoDenegacao(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                             TSQLConnection* Conexao, bool UsoDenegado, bool SerieEletronica, QString& Texto)
{
    // Texto is emptied first, so a document without a denial row, or with a status other than the
    // three below, leaves it empty.
    Texto.clear();
    QString status;
    if (!TConsultasPedidoDocumento::StatusDenegacao(Conexao, CodEmpresa, NumNF, Serie, SerieEletronica, status))
        return;
    // Shared beginning of the messages for 301 and 302, which differ in whose tax situation is
    // irregular. Status 303 needs its own beginning because its sentence is about the recipient.
    const QString irregularidade =
        UsoDenegado ? QStringLiteral("Uso denegado: Irregularidade ") : QStringLiteral("NF-e denegada, irregularidade ");
    // The comparison is with exact text, which works because StatusDenegacao hands the status over
    // trimmed.
    if (status == QLatin1String("301"))
        Texto = irregularidade + QStringLiteral("fiscal do emitente junto à SEFAZ.");
    else if (status == QLatin1String("302"))
        Texto = irregularidade + QStringLiteral("fiscal do destinatário junto à SEFAZ.");
    else if (status == QLatin1String("303"))
        Texto = (UsoDenegado ? QStringLiteral("Uso denegado: Destinatário ")
                             : QStringLiteral("NF-e denegada, destinatário "))
                + QStringLiteral("não habilitado a operar na UF.");
}

// There are two sources. For a Tipo other than "A" the movement rows drive the loop and QLotes is
// reopened for each batch to get its dates; for "A" the rows of QLotes themselves are listed, on a
// single line whatever Compacto says. Both queries are left at their last position, so the caller
// must not rely on the rows it had open.
QStringList FTextoLotes(const QString& Documento, const QString& CodProd, const QString& Tipo, bool Compacto,
                        TSQLQuery& QLotes, TSQLQuery& QLoteMovBaixa, int Decimais, bool SoCodigos)
{
    QStringList lista;
    const QString filial = ValoresLogin().FilialLogada;
    // One line: "CODLOTE / " with codes alone, else "CODLOTE(qty) / ".
    const auto acrescenta = [&](const QString& CodLote, double Quantidade) {
        // Writes to the first entry, so the list must already have one; both loops add it before
        // their first call.
        lista[0] += SoCodigos ? CodLote + QStringLiteral(" / ")
                              : CodLote + QLatin1Char('(') + formatarMascara(QStringLiteral("0.00"), Quantidade)
                                    + QStringLiteral(") / ");
    };
    if (Tipo != QLatin1String("A")) {
        FAbreLoteMovBaixa(QLoteMovBaixa, filial, QStringLiteral("51"), Documento, CodProd, {}, {}, 0);
        for (; !QLoteMovBaixa.Eof(); QLoteMovBaixa.Next()) {
            const QString codLote = QLoteMovBaixa.FieldByName(QStringLiteral("CODLOTE")).AsString();
            const double quantidade = QLoteMovBaixa.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            FAbreLotes(QLotes, filial, {}, {}, {}, CodProd, codLote, {});
            if (Compacto) {
                // The heading is added with the first batch, so an item without batches returns an
                // empty list and not a lone "Lote(s): ".
                if (lista.isEmpty())
                    lista << (SoCodigos ? QString() : QStringLiteral("Lote(s): "));
                acrescenta(codLote, quantidade);
            } else {
                // The code is padded or cut to exactly 20 characters to keep the columns aligned.
                // Decimais sets the number of zeros in the mask: 3 gives "##0.000".
                lista << codLote.leftJustified(20, QLatin1Char(' '), true) + QStringLiteral("  Qtde.: ")
                             + formatarMascara(QStringLiteral("##0.") + QString(Decimais, QLatin1Char('0')), quantidade)
                             + QStringLiteral("  F.: ") + campoDoLote(QLotes, "DT_FABRICACAO")
                             + QStringLiteral("  V.: ") + campoDoLote(QLotes, "DT_VALIDADE");
            }
        }
    } else {
        // Here the document is searched with "51" in front of its number, whereas the movement
        // query above takes the two as separate arguments.
        FAbreLotes(QLotes, filial, QStringLiteral("01"), {}, QStringLiteral("51") + Documento, CodProd, {}, {});
        for (; !QLotes.Eof(); QLotes.Next()) {
            if (lista.isEmpty())
                lista << QString();
            acrescenta(QLotes.FieldByName(QStringLiteral("CODLOTE")).AsString(),
                       QLotes.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
        }
    }
    // Removes the three characters of the last " / ": "A1(2,00) / B2(3,00) / " ends as "A1(2,00) /
    // B2(3,00)". The emptiness tests come first because the list has no entry when no batch was
    // found.
    if (Compacto && !lista.isEmpty() && !lista.constFirst().isEmpty())
        lista[0].chop(3);
    return lista;
}
