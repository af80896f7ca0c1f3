/*
 * Decides whether a quote may be imported into the chosen target and prepares its items for that
 * import. ValidaOrcamento runs the refusal rules in order, fills the header data the caller shows,
 * and leans on OrcamentoLivre for earlier imports and on ProdutosSemEstoque for the stock.
 * PreparaItens comes later: it has CarregaItens break the kits into components and merge equal
 * products, then collects serial numbers through a callback. The object keeps just the connection
 * and the target; the rules come from the parameter sets, where a missing set counts as the
 * setting not being made. Quote data is read from the quote's branch, while stock is read from the
 * session's branch.
 */
#include "invoicing/entrydialogs/quotes/importacao_orcamento_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/dialogs/imports/transf_estoque_dao.h"
#include "invoicing/entrydialogs/quotes/consultas_orcamento.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/estoque/series/col_serial.h"
#include "core/texto/rotinas_numero.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraorc.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// An absent column or a null value gives an empty text here and 0 in numero, so the callers need
// no separate test for null.
QString texto(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toString(); }
double numero(const QVariantHash& Linha, const char* Coluna) { return Linha.value(QLatin1String(Coluna)).toDouble(); }
// Amounts go through this before CarregaItens stores them in an item, so that comparisons and sums
// work on values of two decimal places.
double dois(double Valor) { return FArredondaFormato(2, Valor); }

}  // namespace

TImportacaoOrcamentoBO::TImportacaoOrcamentoBO(TSQLConnection* Conexao, int Destino)
    : conexao_(Conexao), destino_(Destino)
{
}

// Keeps the order in which the DAO lists the branches and trims each value, so that codes and
// names compare and show without padding.
QList<TImportacaoOrcamentoBO::TFilialOrcamento> TImportacaoOrcamentoBO::Filiais(TSQLConnection* Conexao)
{
    QList<TFilialOrcamento> filiais;
    for (const QVariantHash& f : TFiliaisDao(Conexao).ListaComEstadoPorNome())
        filiais.append({f.value(u"CODEMPRESA"_s).toString().trimmed(), f.value(u"NOMEEMPRESA"_s).toString().trimmed(),
                        f.value(u"ESTADO"_s).toString().trimmed()});
    return filiais;
}

// A blank branch is valid and comes back as an empty text; ValidaOrcamento then takes the
// session's branch. Otherwise the caller's text is rewritten in two digits, "1" becoming "01",
// before the lookup, and it stays rewritten even when the branch is not found.
bool TImportacaoOrcamentoBO::ValidaEmpresa(QString& CodEmpresa) const
{
    if (CodEmpresa.trimmed().isEmpty()) {
        CodEmpresa.clear();
        return true;
    }
    CodEmpresa = FStrZero(CodEmpresa, 2);
    return !TFiliaisDao(conexao_).LinhaDoCodigo(CodEmpresa).isEmpty();
}

// The checks run in a fixed order and the first that fails gives the refusal. Orcamento is filled
// halfway, after the rules on the header and before those on stock, loose products and cost, so a
// late refusal leaves it holding the refused quote: go by the return value, not by its content.
// CodOrc is rewritten in eight digits, "123" becoming "00000123", whatever the outcome.
bool TImportacaoOrcamentoBO::ValidaOrcamento(const QString& CodEmpresa, QString& CodOrc, TOrcamento& Orcamento,
                                             TRecusa& Recusa)
{
    // Fills the refusal and returns false, so a check can end the method in one statement. Limpa
    // is true unless given; the checks for a reason of no sale, loose products and items without
    // cost pass false.
    const auto recusa = [&](const QString& Texto, bool Limpa = true) {
        Recusa = {Texto, Limpa};
        return false;
    };
    // Two branches are in play: empresa is the one the quote belongs to, and filial is the
    // session's, where the PDV number is looked up. They are the same when no branch was given.
    const QString empresa = CodEmpresa.trimmed().isEmpty() ? sessaoAtual::codigoFilial() : CodEmpresa;
    CodOrc = FStrZero(CodOrc, 8);
    const QString filial = sessaoAtual::codigoFilial();
    TParametrosBO* p = TParametrosBO::get(conexao_);
    // A parameter set can be null, so each use tests the pointer before the setting.
    const auto paratlm = p->RetornaParatlm();
    const auto parapdv = p->RetornaParapdv();
    const auto parafat = p->RetornaParafat();
    TConsultasOrcamento consultas(conexao_);
    TOrcitemDaoImpl itens(conexao_);

    const QVariantHash orc = consultas.Orcamento(empresa, CodOrc);
    if (orc.isEmpty())
        return recusa(u"Orçamento não localizado!"_s);
    if (texto(orc, "CANCELADO") == u"S"_s)
        return recusa(u"Orçamento cancelado. Não será possível importar!"_s);
    // A customer with no released terms accepts any payment term; the quote's CODPRAZO is looked
    // for just when the list has content.
    const QString liberados = texto(orc, "PRAZOPGTOLIBERADO").trimmed();
    if (!liberados.isEmpty() && !FContemTexto(texto(orc, "CODPRAZO").trimmed(), liberados))
        return recusa(u"O prazo de pagamento informado no orçamento \rnão consta no cadastro deste cliente."_s);
    const QString feed = texto(orc, "CODIGOFEED").trimmed();
    if (paratlm && paratlm->GetImportaorcamentofat() == u"S"_s && feed.isEmpty())
        return recusa(u"Não é possível importar um orçamento não faturado. Passe-o na \r       rotina PEMBRAST -> "
                      "CAIXA DE RECEBIMENTOS SIMPLES."_s);
    if (texto(orc, "VENDATROCA") == u"T"_s)
        return recusa(u"Este orçamento é de troca, fazendo parte do orçamento de número "_s +
                      texto(orc, "ORCVENDATROCA") + u" e não pode ser importado diretamente."_s);
    // For a blocked customer both payment terms of the quote are looked at, and one restricted
    // term is enough. A term is restricted when its code is not "000", its TIPOVENDA is not "3"
    // and its UTILIZACONVENIO is not "S". With "000" as the first term and an ordinary one as the
    // second, restrito ends up true. When no term is found it stays false.
    if (texto(orc, "CLIBLOQUEADO") == u"S"_s) {
        bool restrito = false;
        for (const QVariantHash& prazo :
             TCondpagDaoImpl(conexao_).PrazosDoOrcamento(texto(orc, "CODPRAZO"), texto(orc, "CODPRAZO2")))
            restrito = restrito || (texto(prazo, "CODPRAZO").trimmed() != u"000"_s &&
                                    texto(prazo, "TIPOVENDA").trimmed() != u"3"_s &&
                                    texto(prazo, "UTILIZACONVENIO") != u"S"_s);
        // A restricted term refuses the quote unless the UTILIZACODFEEDNFS setting is "S" or the
        // quote's own CODIGOFEED is "0002"; either one lifts the block.
        if (!(paratlm && paratlm->GetUtilizacodfeednfs() == u"S"_s) && feed != u"0002"_s && restrito)
            return recusa(u"Não é possível importar orçamentos para clientes bloqueados cujo prazo de pagamento \r"
                          "seja diferente de à vista, financeira ou convênio."_s);
    }
    if (parapdv && parapdv->GetImporcmotivonaovenda() == u"N"_s &&
        !texto(TOrccabeDaoImpl(conexao_).MotivoNaoVenda(CodOrc, empresa), "CODMOTIVONAOVENDA")
             .trimmed()
             .isEmpty())
        return recusa(
            u"O sistema está configurado para não permitir a importação de orçamento com motivo de não venda."_s,
            false);
    // The PDV takes the quote's number when the setting asks for equal numbers, or when automatic
    // numbering is anything but "S". In those cases a PDV already holding that number in the
    // session's branch would collide, so it is looked for before the import.
    if (destino_ == dPDV && parafat &&
        (parafat->GetNumpdvigualorc() == u"S"_s || parafat->GetNumerarpdvauto() != u"S"_s) &&
        !TPedidocDaoImpl(conexao_).PdvDoCodigo(filial, CodOrc).isEmpty())
        return recusa(u"Este orçamento não poderá ser importado!\rO PDV está configurado para \"o número do PDV ser "
                      "igual ao do orçamento\",\re já existe um PDV com este número."_s);
    if (!OrcamentoLivre(empresa, CodOrc))
        return recusa(u"Este orçamento já foi importado!"_s);

    // Starts from a blank record: Grupos is built by appending, so groups of a quote validated
    // earlier would otherwise remain in front.
    Orcamento = {};
    Orcamento.CodEmpresa = empresa;
    Orcamento.CodOrc = CodOrc;
    Orcamento.NomeCliente = texto(orc, "NOMECLIENTE");
    Orcamento.DataOrcamento = orc.value(u"DATAORCAMENTO"_s).toDateTime();
    Orcamento.TotalOrcamento = numero(orc, "TOTALORCAMENTO");
    Orcamento.CodPrazo = texto(orc, "CODPRAZO");
    Orcamento.DescricaoPrazo = texto(TCondpagDaoImpl(conexao_).DescricaoDoPrazo(Orcamento.CodPrazo), "DESCRICAO");
    Orcamento.NumeroItens = itens.TotalItens(empresa, CodOrc).value(u"TOTALITENS"_s).toInt();
    // Each description is followed by a semicolon, the last one too: groups A and B give "A;B;". A
    // group without a description adds a lone semicolon.
    for (const QVariantHash& g : consultas.GruposDosItens(empresa, CodOrc))
        Orcamento.Grupos += texto(g, "DESCRICAO").trimmed() + u";"_s;

    if (parafat && parafat->GetBloqimporcinv() == u"S"_s) {
        // This call can show an error message of its own, for a product whose write-off factor is
        // missing, even when the quote passes in the end.
        const QStringList curtos = ProdutosSemEstoque(empresa, CodOrc);
        if (!curtos.isEmpty())
            return recusa(u"Este orçamento não pode ser importado, pois os seguintes produtos não possuem estoque "
                          "suficiente:\r"_s +
                          curtos.join(u", "_s) + u"."_s);
    }
    if (parapdv && parapdv->GetBloqueiaprodutosavulsos() == u"S"_s &&
        !itens.PrimeiroItemAvulso(empresa, CodOrc).isEmpty())
        return recusa(u"Este orçamento possui produtos avulsos e não será importado."_s, false);
    if (parapdv && parapdv->GetBloqueiaitenssemcusto() == u"S"_s) {
        // One line per item without cost, as "code - description". The text staying empty is what
        // tells that no item lacks a cost.
        QString linhas;
        for (const QVariantHash& i : consultas.ItensSemCusto(empresa, CodOrc))
            linhas += texto(i, "CODPROD").trimmed() + u" - "_s + texto(i, "DESCRICAO").trimmed() + u"\r"_s;
        if (!linhas.isEmpty())
            return recusa(u"O orçamento não será importado porque os seguintes produtos não possuem preço de custo "
                          "cadastrado.\r"_s +
                              linhas,
                          false);
    }
    return true;
}

// For a transfer, just the transfer document made from the quote counts. For the other targets the
// orders made from it are read: none means free, and any order blocks unless the PERMITEORCNFPDV
// setting is "S". With that setting, a quote may be imported once per kind of order.
bool TImportacaoOrcamentoBO::OrcamentoLivre(const QString& CodEmpresa, const QString& CodOrc) const
{
    if (destino_ == dTransferencia)
        return TTransfEstoqueDao(conexao_).DocumentoDoOrcamento(CodOrc, CodEmpresa).isEmpty();
    const QList<QVariantHash> pedidos = TPedidocDaoImpl(conexao_).PedidosDoOrcamento(CodEmpresa, CodOrc);
    if (pedidos.isEmpty())
        return true;
    const auto paranf = TParametrosBO::get(conexao_)->RetornaParanf();
    if (!(paranf && paranf->GetPermiteorcnfpdv() == u"S"_s))
        return false;
    // The kind that blocks is "55" when the target is the PDV and "51" otherwise. A quote that
    // already has an order of type "51" is therefore still free for the PDV, and no longer free
    // for a target that looks for "51".
    const QString tipo = destino_ == dPDV ? u"55"_s : u"51"_s;
    return std::none_of(pedidos.begin(), pedidos.end(),
                        [&](const QVariantHash& P) { return texto(P, "TIPOPEDIDO").trimmed() == tipo; });
}

// True for products left out of the stock check: a code that begins with a capital S or P, or the
// type "S". The type is trimmed but the code is not, so a code with leading blanks would not
// match.
bool TImportacaoOrcamentoBO::SemControleEstoque(const QString& CodProd, const QString& TipoProd)
{
    return CodProd.startsWith(u'S') || CodProd.startsWith(u'P') || TipoProd.trimmed() == u"S"_s;
}

// The number of kits the session branch's stock allows is set by the scarcest component. With 10
// in stock at 4 per kit and 9 in stock at 3 per kit, the ratios are 2.5 and 3, so the result is
// 2.5; it is not rounded down to whole kits.
double TImportacaoOrcamentoBO::KitsDisponiveis(const QString& CodKit) const
{
    // Starts above any real ratio so that the first counted component replaces it. contou tells
    // whether that happened; without it, a kit with no countable component would return this huge
    // figure instead of 0.
    double kits = 9.9e100;
    bool contou = false;
    for (const QVariantHash& c : TConsultasOrcamento(conexao_).ComponentesDoKit(sessaoAtual::codigoFilial(), CodKit)) {
        const double quantidade = numero(c, "QUANTIDADE");
        // Services and components whose code begins with P do not limit the kit. Skipping
        // quantities of zero or less also protects the division below.
        if (quantidade <= 0 || texto(c, "TIPOPROD").trimmed() == u"S"_s || texto(c, "CODPROD").startsWith(u'P'))
            continue;
        kits = std::min(kits, numero(c, "ESTOQUE") / quantidade);
        contou = true;
    }
    return contou ? kits : 0;
}

// Free stock of a product's grade in the session's branch. What is blocked is taken off, but the
// quote's own reservation is given back, since it was made for this very quote: with 10 in stock,
// 4 blocked and 3 of these reserved by the quote, the result is 10 - (4 - 3) = 9.
double TImportacaoOrcamentoBO::EstoqueDisponivel(const QString& CodProd, const QString& CodGrade,
                                                 const QString& CodOrc) const
{
    TParametrosBO* p = TParametrosBO::get(conexao_);
    const auto paratlm = p->RetornaParatlm();
    const auto parafat = p->RetornaParafat();
    const QVariantHash comp = TCompprodDaoImpl(conexao_).EstoquesDaGrade(sessaoAtual::codigoFilial(), CodProd, CodGrade);
    // With this setting the stored ESTOQUEDISPONIVEL is the answer, and neither blocked nor
    // reserved quantities are applied to it here.
    if (paratlm && paratlm->GetEstoqueemtransito() == u"S"_s)
        return numero(comp, "ESTOQUEDISPONIVEL");
    double disponivel = numero(comp, "ESTOQUE");
    // Just an explicit "N" turns reservations off; a missing parameter set or any other value
    // still takes the blocked quantity off. A blank CodOrc leaves propria at 0, so the whole
    // blocked quantity counts.
    if (!(parafat && parafat->GetUsareserva() == u"N"_s)) {
        double propria = 0;
        if (!CodOrc.trimmed().isEmpty())
            propria = numero(TConsultasOrcamento(conexao_).ReservaDoOrcamento(CodOrc, CodProd, CodGrade), "QUANTIDADE");
        disponivel -= numero(comp, "QUANTBLOQUEADA") - propria;
    }
    return disponivel;
}

// Compares each item of the quote with the stock that would serve it and returns the codes that
// fall short, empty when none does. A kit is measured by its components, a product with a
// write-off product by that other product, and the rest by their own stock, leaving out products
// without stock control.
QStringList TImportacaoOrcamentoBO::ProdutosSemEstoque(const QString& CodEmpresa, const QString& CodOrc) const
{
    QStringList curtos;
    const auto parafat = TParametrosBO::get(conexao_)->RetornaParafat();
    const QString precoPorFilial = parafat ? parafat->GetPrecoporfilial() : QString();
    TConsultasOrcamento consultas(conexao_);
    TKitpadraoDao kits(conexao_);
    for (const QVariantHash& item : consultas.ItensComEstoque(CodEmpresa, CodOrc)) {
        const QString codProd = texto(item, "CODPROD");
        const double quantidade = numero(item, "QUANTIDADE");
        // verificado is the product whose stock is measured and requerido the quantity in its
        // unit; both start as the item's own and change together when another product takes the
        // write-off.
        QString verificado = codProd;
        double requerido = quantidade;
        double disponivel = 0;
        const bool kit = kits.EhKit(codProd);
        if (kit) {
            disponivel = KitsDisponiveis(codProd);
        } else {
            const QVariantHash produto = consultas.ProdutoDoEstoque(precoPorFilial, FStrZero(codProd, 6));
            const QString baixa = texto(produto, "CODPRODBAIXA").trimmed();
            if (!baixa.isEmpty()) {
                const double fator = numero(produto, "FATORCONVBAIXA");
                // The factor converts the item's quantity into the unit of the write-off product:
                // with a quantity of 12 and a factor of 6, "M" requires 72 and "D" requires 2. The
                // test against zero also protects the division.
                if (fator != 0) {
                    verificado = baixa;
                    const QString md = texto(produto, "MULTDIVBAIXA").trimmed();
                    // Neither "M" nor "D": the item's quantity as it stands.
                    if (md == u"M"_s)
                        requerido = quantidade * fator;
                    else if (md == u"D"_s)
                        requerido = quantidade / fator;
                } else {
                    // Without a factor the quantity cannot be converted, so the user is told and
                    // the check goes on with the item's own product and quantity.
                    TMessageUtil::MostrarErro(u"ATENÇÃO: você colocou um produto para dar baixa em outro, mas,\rnão "
                                              "informou o fator de conversão. O sistema dará a baixa no produto "
                                              "PRINCIPAL."_s);
                }
            } else if (SemControleEstoque(codProd, texto(produto, "TIPOPROD"))) {
                // Reached just by products with no write-off product: a service that writes off
                // another product is still checked against that product's stock.
                continue;
            }
            // The item's grade is used for the write-off product too, as is the quote's number, so
            // that its own reservation is given back.
            disponivel = EstoqueDisponivel(verificado, texto(item, "CODGRADE"), CodOrc);
        }
        // Requiring exactly what is available passes. The code listed is the one measured, so the
        // message can name a write-off product that does not itself appear in the quote.
        if (requerido > disponivel)
            curtos << verificado.trimmed();
    }
    return curtos;
}

// One branch with either setting at "S" is enough, the quote's or the session's, and the search
// stops at the first that has it. A branch without a parameter row counts as not importing.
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

// Builds the import rows in two passes, the components of the quote's kits first and its ordinary
// items second, with one row for each product and grade. The rows are read for the session's
// branch, so the quote must belong to it to give any. The result is sorted by product and grade.
QList<TItemImportacaoOrcamento> TImportacaoOrcamentoBO::CarregaItens(const QString& CodOrc) const
{
    QList<TItemImportacaoOrcamento> itens;
    const QString filial = sessaoAtual::codigoFilial();
    const auto paraorc = TParametrosBO::get(conexao_)->BuscaParaorc();
    const int tabela = paraorc ? paraorc->GetPrecokit() : 0;
    // The column name goes into the statement as text, so just the tables 2 to 4 are turned into a
    // suffix: 3 gives PRODUTO.PRECO3, while 0, 1 or 5 give PRODUTO.PRECO.
    const QString colunaPreco = tabela >= 2 && tabela <= 4 ? u"PRODUTO.PRECO"_s + QString::number(tabela)
                                                           : u"PRODUTO.PRECO"_s;
    // Returns the position of the row to merge into, or -1. Branch and quote number are compared
    // as exact text with what the database returned, so CodOrc must come in its stored form, zeros
    // included, or equal products would stay in separate rows.
    const auto acha = [&](const QString& CodProd, const QString& CodGrade) {
        for (int i = 0; i < itens.size(); ++i)
            if (itens.at(i).CodEmpresa == filial && itens.at(i).CodOrc == CodOrc && itens.at(i).CodProd == CodProd &&
                itens.at(i).CodGrade == CodGrade)
                return i;
        return -1;
    };
    TOrcitemDaoImpl orcamento(conexao_);
    TProdutoDaoImpl produtos(conexao_);
    for (const QVariantHash& c : orcamento.ComponentesDosKits(filial, CodOrc)) {
        const QString codProd = texto(c, "CODPROD");
        const QVariantHash produto = produtos.PrecoKit(colunaPreco, codProd);
        const double preco = dois(numero(produto, "PRECOKIT"));
        const double quantidade = numero(c, "QUANTIDADE");
        const int i = acha(codProd, u"0000"_s);
        // The same component can come from several kits; quantities and totals add up in one row,
        // which keeps the CodKit of the first. With 2 and then 3 units at 5.00 the row goes from
        // 10.00 to 5 units and 25.00.
        if (i >= 0) {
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
    TKitpadraoDao kits(conexao_);
    for (const QVariantHash& o : orcamento.Itens(filial, CodOrc)) {
        const QString codProd = texto(o, "CODPROD");
        // The kit itself is skipped because its components are already in the list from the first
        // pass; keeping it would count the goods twice.
        if (kits.EhKit(codProd))
            continue;
        const QString grade = texto(o, "CODGRADE");
        const double quantidade = numero(o, "QUANTIDADE");
        const double preco = dois(numero(o, "PRECOUNIT"));
        const int i = acha(codProd, grade);
        if (i >= 0) {
            TItemImportacaoOrcamento& r = itens[i];
            const double nova = dois(r.Quantidade + quantidade);
            // When the prices differ, the row takes their average weighted by quantity. A
            // component row of 2 at 5.00, total 10.00, meeting an item of 3 at 6.00 gives (18.00 +
            // 10.00) / 5 = 5.60. A new quantity of zero keeps the old price, as there is nothing
            // to divide by.
            if (dois(r.PrecoUnit) != preco && nova != 0)
                r.PrecoUnit = dois((preco * quantidade + r.Total) / nova);
            r.Quantidade = nova;
            continue;
        }
        // Rows from ordinary items also carry the quote's own delivery state, discount, cost and
        // measures; rows that began as kit components leave those fields at their defaults.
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
        // This flag decides in PreparaItens whether serial numbers are asked for the row.
        n.ControleSerie = texto(produtos.ControleSerie(codProd), "CONTROLESERIE");
        itens << n;
    }
    // Codes are compared as text, so the order is numeric just among codes of equal length.
    // PreparaItens asks for the serials in this same order.
    std::stable_sort(itens.begin(), itens.end(), [](const auto& A, const auto& B) {
        return A.CodProd != B.CodProd ? A.CodProd < B.CodProd : A.CodGrade < B.CodGrade;
    });
    return itens;
}

QString TImportacaoOrcamentoBO::descricaoProduto(const QString& CodProd) const
{
    return texto(TProdutoDaoImpl(conexao_).DescricaoDoCadastro(CodProd), "DESCRICAO").trimmed();
}

// True with an empty list means that the import does not need these rows, because the two settings
// for kits and for their components are not both "S". False comes with a reason in Recusa and an
// empty list, so the caller never sees rows with part of their serials.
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
    // Position i here holds the row in Itens that component i came from. Both lists grow in the
    // same step, and Itens must not be reordered or shortened before the serials are copied back.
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
    // With no serial-controlled row there is nothing to ask, so the callback is not run and the
    // rows are returned as loaded.
    if (componentes.Count() == 0)
        return true;
    // The callback fills the serial list of each component in place. It must not add, remove or
    // reorder components, since the copy back at the end goes by position.
    InformaSeriais(componentes, CodPedido);
    // The serial lists the dialog made are ours to free.
    struct Libera {
        // Held by reference and declared after componentes, so the destructor runs while the
        // collection still exists, on the refusal path as well as on success.
        TComponentesKit& c;
        ~Libera()
        {
            for (int i = 0; i < c.Count(); ++i) {
                delete c.GetItem(i)->GetSeries();
                // The pointer is cleared so that the component does not keep the address of a
                // freed list.
                c.GetItem(i)->SetSeries(nullptr);
            }
        }
    } libera{componentes};
    // The components are all checked before a serial is copied; the first one that fails sets the
    // reason and ends the loop.
    for (int i = 0; i < componentes.Count(); ++i) {
        const TComponenteKit* c = componentes.GetItem(i);
        const QString produto = c->GetCodProd().trimmed() + u" - "_s + descricaoProduto(c->GetCodProd());
        if (!c->GetSeries()) {
            Recusa = u"O(s) serial(is) do produto "_s + produto + u" não foi(ram) informado(s).\rO orçamento "_s +
                     CodOrc + u" não será importado."_s;
            break;
        }
        // A count of serials is compared with a quantity that can have decimals, so a row of 2.5
        // units can match no count and is refused. Too many serials refuse the quote as well as
        // too few.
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
    // Runs once every component has its full set, and before the destructor above frees the lists.
    // Each serial is followed by a semicolon, so A1 and A2 are stored as "A1;A2;".
    for (int i = 0; i < componentes.Count(); ++i) {
        const TColSerial* series = componentes.GetItem(i)->GetSeries();
        for (int s = 0; s < series->Count(); ++s)
            Itens[linhas.at(i)].Seriais += series->GetItem(s)->GetNumSerie() + u";"_s;
    }
    return true;
}
