/*
 * Decides whether a quote can be imported into the destination given at construction, and builds
 * the item rows for that import. ValidaOrcamento runs the refusals in a fixed order; its stock
 * test goes through ProdutosSemEstoque, which asks KitsDisponiveis for kits and EstoqueDisponivel
 * for other products. PreparaItens is a separate step: it loads the merged rows with CarregaItens,
 * has the serials typed through a callback and attaches them to the rows. The parameter records
 * read on the connection switch many checks on or off, and the session gives the current branch.
 * Nothing is written to the database.
 */
#include "invoicing/entrydialogs/importacao_orcamento_bo.h"

#include "core/db/sql_connection.h"
#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/itens_dig_em_nf_dados.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/series/col_serial.h"
#include "core/texto/rotinas_numero.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraorc.h"
#include "params/vendas/paratlm.h"
#include "rotinas/rotinas_pedido_documento.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

using Parametros = QList<QPair<QString, QVariant>>;

// A column that is missing from the row, or an empty row from a lookup that found nothing, gives
// an empty string here and 0 in numero, so results can be read without a test first. The hash
// distinguishes case, which is why the keys are in capitals even where the SQL text is not.
QString texto(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toString(); }
double numero(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }
double dois(double Valor) { return FArredondaFormato(2, Valor); }

}  // namespace

TImportacaoOrcamentoBO::TImportacaoOrcamentoBO(TSQLConnection* Conexao, int Destino)
    : conexao_(Conexao), destino_(Destino)
{
}

QList<TImportacaoOrcamentoBO::TFilialOrcamento> TImportacaoOrcamentoBO::Filiais(TSQLConnection* Conexao)
{
    QList<TFilialOrcamento> filiais;
    for (const QVariantHash& f : itensDigEmNf::todasLinhas(
             Conexao, u"SELECT CODEMPRESA, NOMEEMPRESA, ESTADO FROM FILIAIS ORDER BY NOMEEMPRESA"_s, {}))
        filiais.append({f.value(u"CODEMPRESA"_s).toString().trimmed(), f.value(u"NOMEEMPRESA"_s).toString().trimmed(),
                        f.value(u"ESTADO"_s).toString().trimmed()});
    return filiais;
}

// A blank code is accepted and cleared, and ValidaOrcamento later takes it as the session's
// branch. Another code is zero-filled in place, "3" becoming "03", and must exist in FILIAIS. The
// caller gets the filled form even when the answer is false.
bool TImportacaoOrcamentoBO::ValidaEmpresa(QString& CodEmpresa) const
{
    if (CodEmpresa.trimmed().isEmpty()) {
        CodEmpresa.clear();
        return true;
    }
    CodEmpresa = FStrZero(CodEmpresa, 2);
    return !itensDigEmNf::linhaUnica(conexao_, u"SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA = :E"_s,
                                     {{u"E"_s, CodEmpresa}})
                .isEmpty();
}

// Returns at the first refusal, with its text in Recusa. CodOrc is zero-filled in place before the
// first check, so the caller's value changes even on a refusal. Orcamento is filled halfway
// through: the stock, loose product and cost checks come after it, so a filled Orcamento does not
// mean that the quote passed; the returned value alone tells that. On success Recusa is left as it
// came.
bool TImportacaoOrcamentoBO::ValidaOrcamento(const QString& CodEmpresa, QString& CodOrc, TOrcamento& Orcamento,
                                             TRecusa& Recusa)
{
    // Returns false so that a refusal fits in one return statement. Limpa is true unless given;
    // the refusals for a no-sale reason, loose products and missing cost pass false.
    const auto recusa = [&](const QString& Texto, bool Limpa = true) {
        Recusa = {Texto, Limpa};
        return false;
    };
    const QString empresa = CodEmpresa.trimmed().isEmpty() ? sessaoAtual::codigoFilial() : CodEmpresa;
    CodOrc = FStrZero(CodOrc, 8);
    // filial is the session's branch, where the new document is created, while empresa is the
    // branch that owns the quote. They differ when a quote of another branch is imported, so the
    // two must not be swapped in the queries below.
    const QString filial = sessaoAtual::codigoFilial();
    // The parameter records are tested for null before use. Without a record, the checks that it
    // switches on do not run.
    TParametrosBO* p = TParametrosBO::get(conexao_);
    const auto paratlm = p->RetornaParatlm();
    const auto parapdv = p->RetornaParapdv();
    const auto parafat = p->RetornaParafat();
    const Parametros chave{{u"PCODEMPRESA"_s, empresa}, {u"PCODORC"_s, CodOrc}};

    const QVariantHash orc = itensDigEmNf::linhaUnica(
        conexao_,
        u"SELECT ORCCABE.CODEMPRESA, ORCCABE.CODORC, ORCCABE.CODCLIENTE, ORCCABE.CODIGOFEED, ORCCABE.DATAORCAMENTO, "
        "ORCCABE.TOTALORCAMENTO, ORCCABE.CODPRAZO, CLIENTE.CLIBLOQUEADO, CLIENTE.NOME AS NOMECLIENTE, "
        "ORCCABE.CODPRAZO2, ORCCABE.VENDATROCA, ORCVENDATROCA, ORCCABE.CANCELADO, "
        "COALESCE(CLIENTE.PRAZOPGTOLIBERADO, '') PRAZOPGTOLIBERADO FROM ORCCABE, CLIENTE WHERE ORCCABE.CODCLIENTE = "
        "CLIENTE.CODCLIENTE AND ORCCABE.CODEMPRESA = :PCODEMPRESA AND ORCCABE.CODORC = :PCODORC"_s,
        chave);
    if (orc.isEmpty())
        return recusa(u"Orçamento não localizado!"_s);
    if (texto(orc, "CANCELADO") == u"S"_s)
        return recusa(u"Orçamento cancelado. Não será possível importar!"_s);
    const QString liberados = texto(orc, "PRAZOPGTOLIBERADO").trimmed();
    // An empty list of allowed terms on the customer means no restriction; otherwise the quote's
    // first term, CODPRAZO, must be found in it.
    if (!liberados.isEmpty() && !FContemTexto(texto(orc, "CODPRAZO").trimmed(), liberados))
        return recusa(u"O prazo de pagamento informado no orçamento \rnão consta no cadastro deste cliente."_s);
    const QString feed = texto(orc, "CODIGOFEED").trimmed();
    if (paratlm && paratlm->GetImportaorcamentofat() == u"S"_s && feed.isEmpty())
        return recusa(u"Não é possível importar um orçamento não faturado. Passe-o na \r       rotina PEMBRAST -> "
                      "CAIXA DE RECEBIMENTOS SIMPLES."_s);
    if (texto(orc, "VENDATROCA") == u"T"_s)
        return recusa(u"Este orçamento é de troca, fazendo parte do orçamento de número "_s +
                      texto(orc, "ORCVENDATROCA") + u" e não pode ser importado diretamente."_s);
    if (texto(orc, "CLIBLOQUEADO") == u"S"_s) {
        // One restricted term out of the quote's two is enough. A term is not restricted when its
        // code is 000, its TIPOVENDA is 3 or it uses an agreement. For example, 000 together with
        // a term 015 of TIPOVENDA 1 and no agreement leaves restrito true because of 015. Terms
        // not found in CONDPAG restrict nothing.
        bool restrito = false;
        for (const QVariantHash& prazo : itensDigEmNf::todasLinhas(
                 conexao_,
                 u"SELECT TIPOVENDA, UTILIZACONVENIO, CODPRAZO FROM CONDPAG WHERE CODPRAZO = :CODPRAZO OR CODPRAZO = "
                 ":CODPRAZO2"_s,
                 {{u"CODPRAZO"_s, texto(orc, "CODPRAZO")}, {u"CODPRAZO2"_s, texto(orc, "CODPRAZO2")}}))
            restrito = restrito || (texto(prazo, "CODPRAZO").trimmed() != u"000"_s &&
                                    texto(prazo, "TIPOVENDA").trimmed() != u"3"_s &&
                                    texto(prazo, "UTILIZACONVENIO") != u"S"_s);
        // A blocked customer with a restricted term still passes when GetUtilizacodfeednfs is S or
        // the quote's CODIGOFEED is 0002. Without a paratlm record the first exemption does not
        // apply.
        if (!(paratlm && paratlm->GetUtilizacodfeednfs() == u"S"_s) && feed != u"0002"_s && restrito)
            return recusa(u"Não é possível importar orçamentos para clientes bloqueados cujo prazo de pagamento \r"
                          "seja diferente de à vista, financeira ou convênio."_s);
    }
    if (parapdv && parapdv->GetImporcmotivonaovenda() == u"N"_s &&
        !texto(itensDigEmNf::linhaUnica(conexao_,
                                        u"SELECT ORCCABE.CodMotivoNaoVenda FROM ORCCABE WHERE ORCCABE.CodOrc = "
                                        ":PCodOrc AND ORCCABE.CodEmpresa = :PCodEmpresa"_s,
                                        {{u"PCodOrc"_s, CodOrc}, {u"PCodEmpresa"_s, empresa}}),
               "CODMOTIVONAOVENDA")
             .trimmed()
             .isEmpty())
        return recusa(
            u"O sistema está configurado para não permitir a importação de orçamento com motivo de não venda."_s,
            false);
    // The quote's number may become the PDV's number, so it must be free among the documents of
    // type 55. The search is in the session's branch: quote 00000123 of branch 02, imported at
    // branch 01, clashes with PDV 00000123 of branch 01.
    if (destino_ == dPDV && parafat &&
        (parafat->GetNumpdvigualorc() == u"S"_s || parafat->GetNumerarpdvauto() != u"S"_s) &&
        !itensDigEmNf::linhaUnica(conexao_,
                                  u"SELECT CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '55' AND "
                                  "CODPEDIDO = :P"_s,
                                  {{u"E"_s, filial}, {u"P"_s, CodOrc}})
             .isEmpty())
        return recusa(u"Este orçamento não poderá ser importado!\rO PDV está configurado para \"o número do PDV ser "
                      "igual ao do orçamento\",\re já existe um PDV com este número."_s);
    if (!OrcamentoLivre(empresa, CodOrc))
        return recusa(u"Este orçamento já foi importado!"_s);

    // Grupos is built by appending, so without this reset the groups of a quote validated earlier
    // would stay in front.
    Orcamento = {};
    Orcamento.CodEmpresa = empresa;
    Orcamento.CodOrc = CodOrc;
    Orcamento.NomeCliente = texto(orc, "NOMECLIENTE");
    Orcamento.DataOrcamento = orc.value(u"DATAORCAMENTO"_s).toDateTime();
    Orcamento.TotalOrcamento = numero(orc, "TOTALORCAMENTO");
    Orcamento.CodPrazo = texto(orc, "CODPRAZO");
    Orcamento.DescricaoPrazo = texto(
        itensDigEmNf::linhaUnica(conexao_, u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = :P"_s,
                                 {{u"P"_s, Orcamento.CodPrazo}}),
        "DESCRICAO");
    Orcamento.NumeroItens = itensDigEmNf::linhaUnica(conexao_,
                                                     u"Select Count(CodEmpresa) As TotalItens From OrcItem Where "
                                                     "CodEmpresa = :PCODEMPRESA And CodOrc = :PCODORC"_s,
                                                     chave)
                                .value(u"TOTALITENS"_s)
                                .toInt();
    // The group names are joined with a semicolon after each, the last one included, as in
    // "TINTAS;PISOS;".
    for (const QVariantHash& g : itensDigEmNf::todasLinhas(
             conexao_,
             u"Select Distinct Produto.CODGRUPO, GRUPROD.DESCRICAO from OrcItem Inner join Produto on "
             "OrcItem.CodProd = Produto.CodProd Left Join GRUPROD On GRUPROD.CODGRUPO = Produto.CODGRUPO Where "
             "OrcItem.CodEmpresa = :PCODEMPRESA And OrcItem.CodOrc = :PCODORC"_s,
             chave))
        Orcamento.Grupos += texto(g, "DESCRICAO").trimmed() + u";"_s;

    if (parafat && parafat->GetBloqimporcinv() == u"S"_s) {
        const QStringList curtos = ProdutosSemEstoque(empresa, CodOrc);
        if (!curtos.isEmpty())
            return recusa(u"Este orçamento não pode ser importado, pois os seguintes produtos não possuem estoque "
                          "suficiente:\r"_s +
                          curtos.join(u", "_s) + u"."_s);
    }
    // A product code that does not begin with a digit counts as a loose product. One such line is
    // enough to refuse, hence FIRST 1.
    if (parapdv && parapdv->GetBloqueiaprodutosavulsos() == u"S"_s &&
        !itensDigEmNf::linhaUnica(conexao_,
                                  u"SELECT FIRST 1 CODPROD FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = "
                                  ":PCODORC AND NOT (SUBSTRING(OrcItem.CodProd FROM 1 FOR 1) BETWEEN '0' AND '9')"_s,
                                  chave)
             .isEmpty())
        return recusa(u"Este orçamento possui produtos avulsos e não será importado."_s, false);
    // The LEFT JOIN keeps the items that have no COMPPROD row for their branch and grade, so a
    // missing row is treated like a null or zero cost. The products found are listed together in
    // one message, one per line.
    if (parapdv && parapdv->GetBloqueiaitenssemcusto() == u"S"_s) {
        QString linhas;
        for (const QVariantHash& i : itensDigEmNf::todasLinhas(
                 conexao_,
                 u"SELECT ORCITEM.CODPROD, PRODUTO.DESCRICAO FROM ORCITEM INNER JOIN PRODUTO ON PRODUTO.CODPROD = "
                 "ORCITEM.CODPROD LEFT JOIN COMPPROD ON COMPPROD.CODEMPRESA = ORCITEM.CODEMPRESA AND "
                 "COMPPROD.CODPROD = ORCITEM.CODPROD AND COMPPROD.CODGRADE = ORCITEM.CODGRADE WHERE "
                 "ORCITEM.CODEMPRESA = :PCODEMPRESA AND ORCITEM.CODORC = :PCODORC AND (COMPPROD.CODPROD IS NULL OR "
                 "COALESCE(COMPPROD.PRECOCUSTO, 0) = 0) ORDER BY ORCITEM.CODPROD"_s,
                 chave))
            linhas += texto(i, "CODPROD").trimmed() + u" - "_s + texto(i, "DESCRICAO").trimmed() + u"\r"_s;
        if (!linhas.isEmpty())
            return recusa(u"O orçamento não será importado porque os seguintes produtos não possuem preço de custo "
                          "cadastrado.\r"_s +
                              linhas,
                          false);
    }
    return true;
}

// Tells whether the quote has not been used yet. For a transfer, a Transf_Estoque row with
// Situacao 1 takes it and orders are not looked at. For the other destinations an order that names
// the quote takes it, unless GetPermiteorcnfpdv is S; then only an order of the destination's own
// type does. With one order of type 51 on record, an import to the PDV is still free and another
// one to type 51 is not.
bool TImportacaoOrcamentoBO::OrcamentoLivre(const QString& CodEmpresa, const QString& CodOrc) const
{
    if (destino_ == dTransferencia)
        return itensDigEmNf::linhaUnica(conexao_,
                                        u"select DOCUMENTO from Transf_Estoque Where Transf_Estoque.Orcamento = :O "
                                        "And Transf_Estoque.CodEmpresa_Origem = :E And Situacao = 1"_s,
                                        {{u"O"_s, CodOrc}, {u"E"_s, CodEmpresa}})
            .isEmpty();
    const QList<QVariantHash> pedidos = itensDigEmNf::todasLinhas(
        conexao_, u"SELECT TIPOPEDIDO FROM PEDIDOC WHERE CODEMPRESAORC = :PCODEMPRESA AND CODORC = :PCODORC"_s,
        {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PCODORC"_s, CodOrc}});
    if (pedidos.isEmpty())
        return true;
    const auto paranf = TParametrosBO::get(conexao_)->RetornaParanf();
    if (!(paranf && paranf->GetPermiteorcnfpdv() == u"S"_s))
        return false;
    const QString tipo = destino_ == dPDV ? u"55"_s : u"51"_s;
    return std::none_of(pedidos.begin(), pedidos.end(),
                        [&](const QVariantHash& P) { return texto(P, "TIPOPEDIDO").trimmed() == tipo; });
}

// These products are left out of the stock check: a code that begins with a capital S or P, or a
// TIPOPROD of S.
bool TImportacaoOrcamentoBO::SemControleEstoque(const QString& CodProd, const QString& TipoProd)
{
    return CodProd.startsWith(u'S') || CodProd.startsWith(u'P') || TipoProd.trimmed() == u"S"_s;
}

// Number of kits the session branch's stock can make, set by the component that runs out first.
// With 10 in stock at 2 per kit and 9 at 3 per kit the result is min(5, 3) = 3. It is not cut to a
// whole number. Stock is read under grade 0000, and a component without a COMPPROD row counts as
// 0, which brings the kit to 0.
double TImportacaoOrcamentoBO::KitsDisponiveis(const QString& CodKit) const
{
    double kits = 9.9e100;
    bool contou = false;
    for (const QVariantHash& c : itensDigEmNf::todasLinhas(
             conexao_,
             u"SELECT KP.CODKIT, KP.CODPROD, KP.QUANTIDADE, CP.ESTOQUE, PR.TIPOPROD FROM KITPADRAO KP LEFT JOIN "
             "COMPPROD CP ON CP.CODPROD = KP.CODPROD AND CP.CODGRADE = '0000' AND CP.CODEMPRESA = :E LEFT JOIN "
             "PRODUTO PR ON PR.CODPROD = KP.CODPROD WHERE KP.CODKIT = :K"_s,
             {{u"E"_s, sessaoAtual::codigoFilial()}, {u"K"_s, CodKit}})) {
        const double quantidade = numero(c, "QUANTIDADE");
        // Skipping quantities of zero or less also keeps the division below valid. Components of
        // TIPOPROD S or with a code beginning with P do not limit the number of kits.
        if (quantidade <= 0 || texto(c, "TIPOPROD").trimmed() == u"S"_s || texto(c, "CODPROD").startsWith(u'P'))
            continue;
        kits = std::min(kits, numero(c, "ESTOQUE") / quantidade);
        contou = true;
    }
    // When no component counted, kits still holds its huge starting value, so 0 is returned
    // instead and a request for the kit is reported as short.
    return contou ? kits : 0;
}

// Stock of one product and grade in the session's branch. With GetEstoqueemtransito on, the stored
// ESTOQUEDISPONIVEL is the answer. Otherwise the blocked quantity is taken off, except when
// GetUsareserva is N; without a parafat record it is taken off too.
double TImportacaoOrcamentoBO::EstoqueDisponivel(const QString& CodProd, const QString& CodGrade,
                                                 const QString& CodOrc) const
{
    TParametrosBO* p = TParametrosBO::get(conexao_);
    const auto paratlm = p->RetornaParatlm();
    const auto parafat = p->RetornaParafat();
    const QVariantHash comp = itensDigEmNf::linhaUnica(
        conexao_,
        u"SELECT ESTOQUE, ESTOQUEDISPONIVEL, QUANTBLOQUEADA FROM COMPPROD WHERE CODEMPRESA = :E AND CODPROD = :P "
        "AND CODGRADE = :G"_s,
        {{u"E"_s, sessaoAtual::codigoFilial()}, {u"P"_s, CodProd}, {u"G"_s, CodGrade}});
    if (paratlm && paratlm->GetEstoqueemtransito() == u"S"_s)
        return numero(comp, "ESTOQUEDISPONIVEL");
    double disponivel = numero(comp, "ESTOQUE");
    if (!(parafat && parafat->GetUsareserva() == u"N"_s)) {
        double propria = 0;
        if (!CodOrc.trimmed().isEmpty())
            propria = numero(itensDigEmNf::linhaUnica(
                                 conexao_,
                                 u"SELECT Coalesce(ReservasI.Quantidade,0) AS Quantidade FROM ReservasI INNER JOIN "
                                 "ReservasC ON (ReservasC.CodReserva = ReservasI.CodReserva AND ReservasC.CodOrc = "
                                 ":CodOrc) WHERE ReservasI.CodProd = :CodProd AND ReservasI.CodGrade = :CodGrade"_s,
                                 {{u"CodOrc"_s, CodOrc}, {u"CodProd"_s, CodProd}, {u"CodGrade"_s, CodGrade}}),
                             "QUANTIDADE");
        // What this quote itself reserved is part of the blocked quantity and is given back, or
        // the quote would compete with its own reservation. With 10 in stock, 6 blocked and 4 of
        // those its own, 10 - (6 - 4) leaves 8.
        disponivel -= numero(comp, "QUANTBLOQUEADA") - propria;
    }
    return disponivel;
}

// Lists the codes whose required quantity exceeds the stock; an empty list means that no item
// examined fell short. Where an item draws on another product's stock, the code listed is that
// other product's.
QStringList TImportacaoOrcamentoBO::ProdutosSemEstoque(const QString& CodEmpresa, const QString& CodOrc) const
{
    QStringList curtos;
    const auto parafat = TParametrosBO::get(conexao_)->RetornaParafat();
    QString sqlProduto;
    // The SQL is built once and only its parameter changes per item. The condition added next
    // begins with " and", so it relies on the text built here already having a WHERE clause.
    FMontaSQLProduto(parafat ? parafat->GetPrecoporfilial() : QString(), sqlProduto);
    sqlProduto += u" and PRODUTO.CodProd = :PCodProd"_s;
    for (const QVariantHash& item : itensDigEmNf::todasLinhas(
             conexao_,
             u"SELECT DISTINCT OrcItem.CODEMPRESA, OrcItem.CODORC, OrcItem.CODPROD, OrcItem.QUANTIDADE, "
             "OrcItem.CODGRADE, produto.tipoprod FROM OrcItem INNER JOIN CompProd ON CompProd.CodEmpresa = :E AND "
             "CompProd.CodProd = OrcItem.CodProd AND CompProd.CodGrade = OrcItem.CodGrade LEFT JOIN Produto ON "
             "produto.codprod = orcitem.codprod WHERE OrcItem.CodEmpresa = :E AND OrcItem.CodOrc = :O"_s,
             {{u"E"_s, CodEmpresa}, {u"O"_s, CodOrc}})) {
        const QString codProd = texto(item, "CODPROD");
        const double quantidade = numero(item, "QUANTIDADE");
        QString verificado = codProd;
        double requerido = quantidade;
        double disponivel = 0;
        const bool kit = !itensDigEmNf::linhaUnica(conexao_, u"SELECT FIRST 1 CODKIT FROM KITPADRAO WHERE CODKIT = :K"_s,
                                                   {{u"K"_s, codProd}})
                              .isEmpty();
        // A kit is measured in whole kits made from its components, so neither the conversion to
        // another product nor the exemption from stock control below applies to it.
        if (kit) {
            disponivel = KitsDisponiveis(codProd);
        } else {
            const QVariantHash produto = itensDigEmNf::linhaUnica(conexao_, sqlProduto,
                                                                  {{u"PCodProd"_s, FStrZero(codProd, 6)}});
            const QString baixa = texto(produto, "CODPRODBAIXA").trimmed();
            if (!baixa.isEmpty()) {
                // The item is taken from the stock of the product in CODPRODBAIXA, in that
                // product's unit. A quantity of 12 with factor 6 requires 72 under "M" and 2 under
                // "D". The test for zero keeps the division valid; with a zero factor a message is
                // shown and the item is checked under its own code and quantity.
                const double fator = numero(produto, "FATORCONVBAIXA");
                if (fator != 0) {
                    verificado = baixa;
                    const QString md = texto(produto, "MULTDIVBAIXA").trimmed();
                    // Neither "M" nor "D": the item's quantity as it stands.
                    if (md == u"M"_s)
                        requerido = quantidade * fator;
                    else if (md == u"D"_s)
                        requerido = quantidade / fator;
                } else {
                    TMessageUtil::MostrarErro(u"ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão "
                                              "informou o fator de conversão. O sistema dará a baixa no produto "
                                              "PRINCIPAL."_s);
                }
            } else if (SemControleEstoque(codProd, texto(produto, "TIPOPROD"))) {
                // Reached only when CODPRODBAIXA is empty. An item that names another product is
                // checked against stock whatever its own type.
                continue;
            }
            disponivel = EstoqueDisponivel(verificado, texto(item, "CODGRADE"), CodOrc);
        }
        if (requerido > disponivel)
            curtos << verificado.trimmed();
    }
    return curtos;
}

// One yes is enough: the quote's branch or the session's branch must have a record that lets in
// quotes or orders. A branch without a record is passed over.
bool TImportacaoOrcamentoBO::FilialImportaDAV(const QString& CodEmpresaOrc) const
{
    TParamecfDao dao(conexao_);
    for (const QString& filial : {CodEmpresaOrc, sessaoAtual::codigoFilial()}) {
        const auto ecf = dao.Busca(filial);
        if (ecf && (ecf->GetImportaorcamento() == u"S"_s || ecf->GetImportapedido() == u"S"_s))
            return true;
    }
    return false;
}

// Builds the rows in two passes: first the components stored in ORCITENSKIT, then the quote's own
// lines, leaving out the kits because their components stand for them. A product and grade met
// again is merged into the row already there, so 3 units from a kit and 2 sold loose become one
// row of 5. The quote is read in the session's branch.
QList<TItemImportacaoOrcamento> TImportacaoOrcamentoBO::CarregaItens(const QString& CodOrc) const
{
    QList<TItemImportacaoOrcamento> itens;
    const QString filial = sessaoAtual::codigoFilial();
    const auto paraorc = TParametrosBO::get(conexao_)->BuscaParaorc();
    const int tabela = paraorc ? paraorc->GetPrecokit() : 0;
    // Tables 2 to 4 select PRECO2 to PRECO4; another value, or 0 when there is no parameter
    // record, selects PRECO. The name is joined into the SQL text, and the range test limits it to
    // these four columns.
    const QString colunaPreco = tabela >= 2 && tabela <= 4 ? u"PRODUTO.PRECO"_s + QString::number(tabela)
                                                           : u"PRODUTO.PRECO"_s;
    const auto acha = [&](const QString& CodProd, const QString& CodGrade) {
        for (int i = 0; i < itens.size(); ++i)
            if (itens.at(i).CodEmpresa == filial && itens.at(i).CodOrc == CodOrc && itens.at(i).CodProd == CodProd &&
                itens.at(i).CodGrade == CodGrade)
                return i;
        return -1;
    };
    const Parametros chave{{u"PCODEMPRESA"_s, filial}, {u"PCODORC"_s, CodOrc}};
    for (const QVariantHash& c : itensDigEmNf::todasLinhas(
             conexao_,
             u"SELECT CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE FROM ORCITENSKIT WHERE CODEMPRESA = "
             ":PCODEMPRESA AND CODORC = :PCODORC ORDER BY CODPROD"_s,
             chave)) {
        const QString codProd = texto(c, "CODPROD");
        const QVariantHash produto = itensDigEmNf::linhaUnica(
            conexao_, u"SELECT "_s + colunaPreco + u" AS PRECOKIT, PRODUTO.CONTROLESERIE FROM PRODUTO WHERE CODPROD = "
                                                   ":PCODPROD"_s,
            {{u"PCODPROD"_s, codProd}});
        const double preco = dois(numero(produto, "PRECOKIT"));
        const double quantidade = numero(c, "QUANTIDADE");
        // Kit components are filed under grade 0000, so in the second pass only a loose line of
        // that grade merges with them.
        const int i = acha(codProd, u"0000"_s);
        if (i >= 0) {
            // The unit price needs no change here: both occurrences read it from the same PRODUTO
            // column.
            itens[i].Quantidade = dois(itens[i].Quantidade + quantidade);
            itens[i].Total = dois(itens[i].Total + preco * quantidade);
            continue;
        }
        TItemImportacaoOrcamento n;
        n.CodProd = codProd;
        n.PrecoUnit = preco;
        n.Quantidade = dois(quantidade);
        n.CodGrade = u"0000"_s;
        n.TipoPreco = QString::number(tabela);
        n.CodEmpresa = texto(c, "CODEMPRESA");
        n.CodOrc = texto(c, "CODORC");
        n.Total = dois(preco * quantidade);
        n.ControleSerie = texto(produto, "CONTROLESERIE");
        n.CodKit = texto(c, "CODKIT");
        itens << n;
    }
    for (const QVariantHash& o : itensDigEmNf::todasLinhas(
             conexao_, u"SELECT * FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = :PCODORC"_s, chave)) {
        const QString codProd = texto(o, "CODPROD");
        if (!itensDigEmNf::linhaUnica(conexao_, u"SELECT FIRST 1 CODKIT FROM KITPADRAO WHERE CODKIT = :K"_s,
                                      {{u"K"_s, codProd}})
                 .isEmpty())
            continue;
        const QString grade = texto(o, "CODGRADE");
        const double quantidade = numero(o, "QUANTIDADE");
        const double preco = dois(numero(o, "PRECOUNIT"));
        const int i = acha(codProd, grade);
        if (i >= 0) {
            TItemImportacaoOrcamento& r = itens[i];
            const double nova = dois(r.Quantidade + quantidade);
            // When the prices differ, the row takes an average weighted by quantity. A row of 2
            // with a total of 20 that meets 3 more at 15 gives (45 + 20) / 5 = 13. The test on
            // nova avoids a division by zero.
            if (dois(r.PrecoUnit) != preco && nova != 0)
                r.PrecoUnit = dois((preco * quantidade + r.Total) / nova);
            r.Quantidade = nova;
            continue;
        }
        TItemImportacaoOrcamento n;
        n.CodProd = codProd;
        n.PrecoUnit = preco;
        n.Quantidade = dois(quantidade);
        n.CodGrade = grade;
        n.TipoPreco = texto(o, "TIPOPRECO");
        n.CodEmpresa = texto(o, "CODEMPRESA");
        n.CodOrc = texto(o, "CODORC");
        n.DataHora = texto(o, "DATAHORA");
        n.Usuario = texto(o, "USUARIO");
        n.Pendente = texto(o, "PENDENTE");
        n.Entregue = texto(o, "ENTREGUE");
        n.Separado = texto(o, "SEPARADO");
        n.Ordem = o.value(u"ORDEM"_s).toInt();
        n.DescontoVlr = dois(numero(o, "DESCONTOVLR"));
        n.PrecoCusto = dois(numero(o, "PRECOCUSTO"));
        n.QuantidadeEntregue = dois(numero(o, "QUANTIDADEENTREGUE"));
        n.Comprimento = dois(numero(o, "COMPRIMENTO"));
        n.Largura = dois(numero(o, "LARGURA"));
        n.Total = dois(quantidade * preco);
        n.ControleSerie = texto(itensDigEmNf::linhaUnica(conexao_,
                                                         u"SELECT CONTROLESERIE FROM PRODUTO WHERE CODPROD = :PCODPROD"_s,
                                                         {{u"PCODPROD"_s, codProd}}),
                                "CONTROLESERIE");
        itens << n;
    }
    // The two passes append in their own order, so the final order by product and then grade is
    // made here. Row indexes may be kept only after this sort, as PreparaItens does.
    std::stable_sort(itens.begin(), itens.end(), [](const auto& A, const auto& B) {
        return A.CodProd != B.CodProd ? A.CodProd < B.CodProd : A.CodGrade < B.CodGrade;
    });
    return itens;
}

QString TImportacaoOrcamentoBO::descricaoProduto(const QString& CodProd) const
{
    return texto(itensDigEmNf::linhaUnica(conexao_, u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :P"_s,
                                          {{u"P"_s, CodProd}}),
                 "DESCRICAO")
        .trimmed();
}

// Prepares rows only when both GetUsakit and GetImportcompitens are S. Otherwise it returns true
// with Itens empty, so an empty list is not a failure. On a refusal it returns false with Itens
// emptied and the reason in Recusa.
bool TImportacaoOrcamentoBO::PreparaItens(const QString& CodOrc, const QString& CodPedido,
                                          const TInformaSeriais& InformaSeriais,
                                          QList<TItemImportacaoOrcamento>& Itens, QString& Recusa) const
{
    Itens.clear();
    Recusa.clear();
    TParametrosBO* p = TParametrosBO::get(conexao_);
    const auto parafat = p->RetornaParafat();
    const auto paranf = p->RetornaParanf();
    if (!(parafat && parafat->GetUsakit() == u"S"_s && paranf && paranf->GetImportcompitens() == u"S"_s))
        return true;
    Itens = CarregaItens(CodOrc);

    // One component per serial-controlled row, in the rows' order; the
    // serials typed for it go back to that row (whatever its grade).
    TComponentesKit componentes;
    QList<int> linhas;
    for (int i = 0; i < Itens.size(); ++i) {
        if (Itens.at(i).ControleSerie.trimmed() != u"S"_s)
            continue;
        auto* c = new TComponenteKit;
        c->SetCodProd(Itens.at(i).CodProd);
        c->SetQuantidade(Itens.at(i).Quantidade);
        c->SetPrecoUnit(Itens.at(i).PrecoUnit);
        componentes.Adicionar(c);
        linhas << i;
    }
    if (componentes.Count() == 0)
        return true;
    InformaSeriais(componentes, CodPedido);
    // The serial lists the dialog made are ours to free.
    struct Libera {
        // Declared after componentes, so it is destroyed first, while the components still exist.
        // It covers each way out from here on, exceptions included. The pointer is cleared after
        // the delete so that no component keeps a list that is gone.
        TComponentesKit& c;
        ~Libera()
        {
            for (int i = 0; i < c.Count(); ++i) {
                delete c.GetItem(i)->GetSeries();
                c.GetItem(i)->SetSeries(nullptr);
            }
        }
    } libera{componentes};
    for (int i = 0; i < componentes.Count(); ++i) {
        const TComponenteKit* c = componentes.GetItem(i);
        const QString produto = c->GetCodProd().trimmed() + u" - "_s + descricaoProduto(c->GetCodProd());
        // A component without a list had no serials entered. This test must come before the next
        // one, which reads the list's count.
        if (!c->GetSeries()) {
            Recusa = u"O(s) serial(is) do produto "_s + produto + u" não foi(ram) informado(s).\rO orçamento "_s +
                     CodOrc + u" não será importado."_s;
            break;
        }
        // The count must equal the quantity: for 3 units, 3 serials pass, while 2 or 4 refuse the
        // whole quote.
        if (c->GetSeries()->Count() != c->GetQuantidade()) {
            Recusa = u"O(s) serial(is) do produto "_s + produto +
                     u" não foi(ram) totalmente informado(s).\rQuantidade solicitada: "_s +
                     formatarMascara(u"###,##0.00"_s, c->GetQuantidade()) + u"\rQuantidade informada: "_s +
                     formatarMascara(u"###,##0.00"_s, c->GetSeries()->Count()) + u"\rO orçamento "_s + CodOrc +
                     u" não será importado."_s;
            break;
        }
    }
    if (!Recusa.isEmpty()) {
        Itens.clear();
        return false;
    }
    // Serials are copied once all components have passed, and before libera frees the lists on
    // return. linhas gives the row of component i, since rows without serial control have no
    // component. Serials A1 and A2 are stored as "A1;A2;".
    for (int i = 0; i < componentes.Count(); ++i) {
        const TColSerial* series = componentes.GetItem(i)->GetSeries();
        for (int s = 0; s < series->Count(); ++s)
            Itens[linhas.at(i)].Seriais += series->GetItem(s)->GetNumSerie() + u";"_s;
    }
    return true;
}
