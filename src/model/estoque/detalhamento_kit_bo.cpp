/*
 * Answers what the detailing of a kit needs to know about its items: their stored records, lots
 * and serials, whether a tax value is refused, whether a field may be edited, whether stock is
 * short and which price applies. Reads go through DAOs created for each call on conexao_, and
 * filial_ limits those that depend on the branch. Refusals come back as a message, with an empty
 * string meaning accepted. For prices, PrecoDav starts from the price and legend it receives and
 * replaces them when PrecoEspecial finds a special one.
 */
#include "model/estoque/detalhamento_kit_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/impostos/codigos/situacoes/cst_dao.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/preco_bo.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/precos/precosespeciais.h"
#include "model/produto/precos/precosespeciais_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>

TDetalhamentoKitBO::TDetalhamentoKitBO(TSQLConnection* Conexao, const QString& Filial)
    : conexao_(Conexao), filial_(Filial)
{
}

std::unique_ptr<TCdoperc> TDetalhamentoKitBO::Operacao(const QString& CodOperacao)
{
    return TCdopercDaoImpl(conexao_).BuscaPorCodigo(FStrZero(CodOperacao, 3));
}

// Both ends of the period count. Qt turns the empty time into midnight, so DIA is the start of the
// day and dates stored without a time match on their first and last day too.
std::unique_ptr<TColPrecosespeciais> TDetalhamentoKitBO::PrecosEspeciais(const QString& CodProd, const QDate& Dia)
{
    return TPrecosespeciaisDao(conexao_).RetornaPrecosespeciais(TCondicaoSQL(
        QStringLiteral(" Where Codprod      = :CODPROD\r   And Datainicial <= :DIA\r   And Datafinal   >= :DIA\r"),
        {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("DIA"), QDateTime(Dia, QTime())}}));
}

// With Completar the code is trimmed and passed through FStrZero at width 8 before the search;
// without it the code is used exactly as received.
std::unique_ptr<TCliente> TDetalhamentoKitBO::Cliente(const QString& CodCliente, bool Completar)
{
    return TClienteDao(conexao_).RetornaCliente(Completar ? FStrZero(CodCliente.trimmed(), 8) : CodCliente);
}

// Returns 0 when the branch has no such parameters. PrecoDav tests the value for above 0,
// PrecoEspecial for exactly 1.
int TDetalhamentoKitBO::PrecoEspecialComoDesconto()
{
    const auto dav = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(filial_);
    return dav ? dav->GetMostraPrecoEspecialComoDesconto() : 0;
}

std::unique_ptr<TPedidoi> TDetalhamentoKitBO::ItemGravado(const TPedidoi& Item)
{
    return TPedidoiDaoImpl(conexao_).RetornaItemGravado(Item);
}

std::unique_ptr<TProdutodetalhe> TDetalhamentoKitBO::DetalheProduto(const QString& CodProd)
{
    return TProdutodetalheDao(conexao_).RetornaProdutodetalhe(CodProd);
}

// Covers the whole document, whichever item the lots belong to, but only movements of type '51'.
std::unique_ptr<TColMvlotes> TDetalhamentoKitBO::LotesDoDocumento(const QString& CodProd, const QString& Documento)
{
    return TMvlotesDao(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral(" Where TipoMov    = '51'                    And CodProd    = :CODPROD"
                       "   And Documento  = :DOCUMENTO   And CodEmpresa = :CODEMPRESA"),
        {{QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("DOCUMENTO"), Documento},
         {QStringLiteral("CODEMPRESA"), filial_}}));
}

// Narrows to a single item of the document and, unlike LotesDoDocumento, does not filter by
// movement type.
std::unique_ptr<TColMvlotes> TDetalhamentoKitBO::LotesDoItem(const QString& CodProd, const QString& Documento,
                                                            int IdItem)
{
    return TMvlotesDao(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral("Where Codempresa = :CODEMPRESA  And CodProd    = :CODPROD"
                       "  And Documento  = :DOCUMENTO  And Id_Item    = :IDITEM"),
        {{QStringLiteral("CODEMPRESA"), filial_},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("DOCUMENTO"), Documento},
         {QStringLiteral("IDITEM"), IdItem}}));
}

std::unique_ptr<TColMvusoserial> TDetalhamentoKitBO::SeriesDoItem(const QString& CodProd, const QString& Documento,
                                                                 int IdItem)
{
    return TMvusoserialDao(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral(" Where CodEmpresa = :CODEMPRESA   And CodDocto   = :DOCUMENTO"
                       "   And TipoDocto  = '51'   And CodProd    = :CODPROD   And Id_Item    = :IDITEM"),
        {{QStringLiteral("CODEMPRESA"), filial_},
         {QStringLiteral("DOCUMENTO"), Documento},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("IDITEM"), IdItem}}));
}

// Builds only the condition, without the word Where, for serials of the branch that are current
// and have a movement type below 50. The reservation part depends on what is known: no document, a
// document without an item, or both. Coalesce makes a null reservation count as none.
TCondicaoSQL TDetalhamentoKitBO::CondicaoSeriesLivres(const QString& CodProd, const QString& Documento, int IdReserva)
{
    QString texto = QStringLiteral("     Contser.Codprod = :CODPROD And Contser.Codempresa = :CODEMPRESA"
                                   " And Contser.Tipomov < 50   And Contser.Movatual = 'S' And ");
    QList<QPair<QString, QVariant>> valores = {{QStringLiteral("CODPROD"), CodProd},
                                               {QStringLiteral("CODEMPRESA"), filial_}};
    if (Documento.trimmed().isEmpty()) {
        texto += QStringLiteral("(Coalesce(Contser.DoctoReserva,'') = '')");
    } else if (IdReserva == 0) {
        // With a document but no item id, even serials reserved for that same document stay out;
        // only unreserved ones pass.
        texto += QStringLiteral("(Coalesce(Contser.DoctoReserva,'') = '') And "
                                "(Coalesce(Contser.Id_Item_Reserva,0) = 0)");
    } else {
        // For order 123 and item 4, a free serial passes, and so does one reserved for 123 under
        // item 4 or under no item. One reserved for item 5 or for another order does not.
        texto += QStringLiteral("((Coalesce(Contser.DoctoReserva,'') = '') Or (Contser.DoctoReserva = :PEDIDO))"
                                " And Coalesce(Contser.Id_Item_Reserva,0) in (0, :IDITEM)");
        // These two values are added only here because the other texts have no :PEDIDO or :IDITEM
        // parameter.
        valores << QPair<QString, QVariant>{QStringLiteral("PEDIDO"), Documento}
                << QPair<QString, QVariant>{QStringLiteral("IDITEM"), IdReserva};
    }
    return TCondicaoSQL(texto, valores);
}

// The checks go from blank to unregistered to values, and the first failure gives the message.
QString TDetalhamentoKitBO::ErroCst(const QString& Cst, double AliqIcms, double BaseIcms)
{
    if (Cst.trimmed().isEmpty())
        return QStringLiteral("Código tributário não pode ficar em branco.");
    if (!TCstDaoImpl(conexao_).RetornarCst(Cst))
        return QStringLiteral("Código tributário não cadastrado.");
    // Codes without ICMS must carry neither rate nor base.
    const bool semTributacao = Cst == QLatin1String("03") || Cst == QLatin1String("040")
                               || Cst == QLatin1String("041") || Cst == QLatin1String("060");
    // Either value above zero is enough to refuse: "040" with rate 0 and base 100 gets the
    // message.
    if (semTributacao && !(AliqIcms <= 0 && BaseIcms <= 0))
        return QStringLiteral("O Código de Situação Tributária informado (") + Cst
               + QStringLiteral(") não tem tributação, ") + QStringLiteral("\r")
               + QStringLiteral("mas foi informado valores para alíquota e base de ICMS.") + QStringLiteral("\r")
               + QStringLiteral("Altere o CST ou remova a alíquota e base de ICMS.");
    return {};
}

bool TDetalhamentoKitBO::CsosnCadastrado(const QString& Csosn)
{
    return TCsosnDao(conexao_).FExisteCsosn(Csosn);
}

// Looks at the branch of the session, not at filial_. With no branch there the code is not
// required.
bool TDetalhamentoKitBO::CsosnObrigatorio()
{
    TFiliais* filial = TSessao::getInstancia()->RetornaFilial();
    return filial && filial->GetRegimetributario() == QLatin1String("S");
}

// A purchase return lifts only the upper limit: 120 passes for it, but -1 is refused in both
// cases.
QString TDetalhamentoKitBO::RecusaAliqIpi(double Aliquota, bool DevolucaoCompra)
{
    if (Aliquota < 0)
        return QStringLiteral("Alíquota de IPI não pode ser menor que zero.");
    if (Aliquota > 100 && !DevolucaoCompra)
        return QStringLiteral("Alíquota de IPI não pode ser maior que 100%.");
    return {};
}

// A negative value is refused only when price total and quantity are both positive. The upper
// limit holds in all cases, and a value equal to the total passes.
QString TDetalhamentoKitBO::RecusaValorIpi(double Valor, double Total, double Precototal, double Quantidade)
{
    if (Valor < 0 && Precototal > 0 && Quantidade > 0)
        return QStringLiteral("Valor de IPI não pode ser menor que zero.");
    if (Valor > Total)
        return QStringLiteral("Valor de IPI não pode ser maior que o valor total do item.");
    return {};
}

// Both ends are allowed: with a Maximo of 100, 0 and 100 pass, while 100.5 and -1 are refused. A
// blank Nome shows as "Campo" in the message with the limit.
QString TDetalhamentoKitBO::RecusaPercentual(double Valor, const QString& Nome, double Maximo)
{
    if (!(Valor > Maximo || Valor < 0))
        return {};
    return Maximo >= 0 ? (Nome.trimmed().isEmpty() ? QStringLiteral("Campo ") : Nome) +
                             QStringLiteral(" não pode ser maior que ") + QString::number(Maximo) +
                             QStringLiteral("% nem menor que zero.")
                       : Nome + QStringLiteral("não pode ser menor que zero.");
}

// A zero rate is wrong only when there is an ST value, which is why that test comes first.
// Otherwise 0 to 100 passes, ends included.
QString TDetalhamentoKitBO::RecusaAliqIcmsSt(double Aliquota, double ValorSt)
{
    if (ValorSt > 0 && Aliquota == 0)
        return QStringLiteral("Quando o valor do ICMS ST for informado a alíquota ICMS ST não pode ser zero.\r"
                              "Informe o valor da alíquota.");
    if (Aliquota > 100 || Aliquota < 0)
        return QStringLiteral("Alíquota de ICMS ST não pode ser maior que 100% nem menor que zero.");
    return {};
}

// Each header field may hold two codes of four characters with one separator between them:
// "5102/6102" gives "5102" and "6102". One match among the up to four codes is enough.
bool TDetalhamentoKitBO::CfopDoCabecalho(const QString& Cfop, const QString& CfopCabecalho,
                                         const QString& CfopCabecalho2)
{
    QStringList doCabecalho{CfopCabecalho.mid(0, 4)};
    for (const QString& c : {CfopCabecalho.mid(5, 4), CfopCabecalho2.mid(0, 4), CfopCabecalho2.mid(5, 4)})
        if (!c.trimmed().isEmpty())
            doCabecalho << c;
    // The first code entered the list without a blank check, so blanks are skipped again here
    // before the comparison.
    for (const QString& c : doCabecalho)
        if (!c.trimmed().isEmpty() && FContemTexto(c.trimmed(), Cfop))
            return true;
    return false;
}

// Only service products can need the code, so the NFS-e parameters are not read for anything else.
// All the conditions on those parameters must hold together.
bool TDetalhamentoKitBO::ExigeCfps(const QString& CodProd)
{
    const auto produto = TProdutoDaoImpl(conexao_).RetornaProduto(CodProd, filial_);
    if (!produto || produto->GetTipoprod() != QLatin1String("S"))
        return false;
    const auto nfse = TParametrosBO::getInstancia(conexao_)->RetornaParanfse();
    // The explicit empty test is needed because QString::contains returns true for an empty
    // string, which would let an unset environment pass.
    return nfse && nfse->GetIntegg2ka() == QLatin1String("S") && !nfse->GetTipoambiente().isEmpty()
           && QStringLiteral("1,2").contains(nfse->GetTipoambiente()) && nfse->GetPadrao() == 8;
}

// The code counts as registered when the lookup leaves some text in achado, which starts empty.
bool TDetalhamentoKitBO::CfpsCadastrado(const QString& Cfps)
{
    QString achado;
    sondasFiscais::PRetornaValorCampo(QStringLiteral("CFPS"), QStringLiteral("CODIGO"), conexao_, achado,
                                      TCondicaoSQL(QStringLiteral("CODIGO = :CODIGO"), {{QStringLiteral("CODIGO"), Cfps}}));
    return !achado.isEmpty();
}

// The refusals come first: a service, or an operation for returns of several orders, blocks
// editing even if the operation has IPI. A product that is not found does not block by itself, but
// a null Operacao always gives false.
bool TDetalhamentoKitBO::IpiEditavel(const QString& CodProd, const TCdoperc* Operacao)
{
    const auto produto = TProdutoDaoImpl(conexao_).RetornaProduto(CodProd);
    if ((produto && produto->GetTipoprod() == QLatin1String("S"))
        || (Operacao && Operacao->GetDevolucaovariospedidos() == QLatin1String("S")))
        return false;
    const QString tp = Operacao ? Operacao->GetTpoperacao() : QString();
    return Operacao
           && (tp == QLatin1String("2") || Operacao->GetIpi() == QLatin1String("S")
               || (tp == QLatin1String("B") && Operacao->GetDevcmp() == QLatin1String("S")));
}

// A customer that is not found gives false, the same as one of type "0".
bool TDetalhamentoKitBO::SubstituicaoManualLiberada(const QString& CodCliente)
{
    const auto cliente = Cliente(CodCliente);
    return cliente && cliente->GetTipocliente() != QLatin1String("0");
}

// Editing is open unless the parameter is exactly "S", so missing parameters leave it open.
bool TDetalhamentoKitBO::IssEditavel()
{
    const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
    return !paranf || paranf->GetDestacaisssomenteretido() != QLatin1String("S");
}

// Returns 0 when no special price applies, so callers must test for above 0 before using the
// result. Any standard exception on the way, including from the customer or parameter reads,
// leaves as an Exception with the context in front of the message.
double TDetalhamentoKitBO::PrecoEspecial(QString& Legenda, const QString& Grade, double Preco,
                                         const TColPrecosespeciais* Especiais, const QString& TipoVenda,
                                         const QString& CodCliente, int TipoPrecoKit)
{
    try {
        if (!Especiais || Especiais->Count() == 0)
            return 0;
        const auto cliente = Cliente(CodCliente, true);
        // A sale type alone is enough to look for a special price; the customer code and class
        // then go in empty.
        if (!cliente && TipoVenda.isEmpty())
            return 0;
        auto precos = precoBO::getInstancia(filial_, 1);
        const double especial =
            precos->RetornaPrecoEspecial(Grade, cliente ? cliente->GetCodcliente() : QString(),
                                         cliente ? cliente->GetCodclascli() : QString(), TipoVenda, Especiais, Legenda);
        // When the special price is to appear as a discount, the normal price is returned instead:
        // with Preco 100 and a special price of 80 the result is 100. Legenda keeps what the
        // lookup left in it.
        if (especial > 0 && PrecoEspecialComoDesconto() == 1 && TipoPrecoKit == 1)
            return Preco;
        return especial;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao consultar o preço especial.\r") + MensagemDe(e));
    }
}

QString TDetalhamentoKitBO::AcaoSemEstoque()
{
    const auto paratlm = TParametrosBO::getInstancia(conexao_)->RetornaParatlm();
    // Adding "B" before taking the first character makes "B" the default: an empty or missing
    // parameter gives "B", while "A" becomes "AB" and gives "A".
    return ((paratlm ? paratlm->GetAcaonfsemestoque() : QString()) + QStringLiteral("B")).left(1);
}

bool TDetalhamentoKitBO::BaixaLoteNaVenda()
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    return parafat && parafat->GetBaixarlotenavenda() == QLatin1String("S");
}

// Compares the component's need for all the kits with the stock available. A component without
// product or stock data has 0 available, so any positive need is a shortage.
bool TDetalhamentoKitBO::FaltaEstoque(const TKititem& Componente, double Quantidade, bool BaixaLote)
{
    TProduto* produto = Componente.GetProduto().get();
    const std::shared_ptr<IEstoque> estoque = produto ? produto->GetEstoqueGrade() : nullptr;
    const bool lote = produto && produto->GetTipoEstoque() == TProduto::EstoqueLote;
    // Position 0 serves products without a grade, and also a grade code not found in the stock
    // list.
    int g = 0;
    if (produto && produto->GetGrade() >= 1 && produto->GetGrade() <= 3 && estoque)
        for (int i = 0; i < estoque->Count(); ++i)
            if (estoque->Codigo(i) == Componente.GetCodgrade()) {
                g = i;
                break;
            }
    const double necessario = Componente.GetQuantidade() * Quantidade;
    double disponivel = 0;
    // Lots add up, since the need may be met from several: 3 kits of 2 units need 6, and lots of 4
    // and 3 offer 7. Other products look only at their own grade position.
    if (lote && estoque) {
        for (int i = 0; i < estoque->Count(); ++i)
            disponivel += estoque->QuantidadeDisponivel(i);
    } else if (estoque && estoque->Count() > g) {
        disponivel = estoque->QuantidadeDisponivel(g);
    }
    // Stock equal to the need is enough. A lot product is never short when the sale does not take
    // lots out.
    return necessario > disponivel && !(lote && !BaixaLote);
}

// The two numberings differ. Without sale type Nivel counts from 0, so 0 reads "Preço 1". By sale
// type 1 to 3 read as they are, 4 means none and 5 therefore reads "Preço 4"; an unknown level
// leaves just the prefix.
QString TDetalhamentoKitBO::LegendaPreco(int Nivel, bool PorTipoVenda)
{
    QString legenda = QStringLiteral("Preço ");
    if (!PorTipoVenda)
        return legenda + QString::number(Nivel + 1);
    switch (Nivel) {
    case 1:
    case 2:
    case 3: return legenda + QString::number(Nivel);
    case 4: return legenda + QStringLiteral("(Nenhum)");
    case 5: return legenda + QStringLiteral("4");
    case 6: return legenda + QStringLiteral("(Preço de custo)");
    case 7: return legenda + QStringLiteral("(Preço médio)");
    case 8: return legenda + QStringLiteral("(Calculado)");
    default: return legenda;
    }
}

double TDetalhamentoKitBO::PrecoComponente(IPrecoBO& Precos, int Nivel, bool PorTipoVenda, const QString& TipoVenda,
                                           const TKititem& Componente, bool LoteOuSerie)
{
    // Lot and serial products are priced under the fixed grade "0000", not under the component's
    // own grade code.
    const QString grade = LoteOuSerie ? QStringLiteral("0000") : Componente.GetCodgrade();
    if (PorTipoVenda) {
        int nivel = Nivel;
        return Precos.RetornaPrecoTipoVenda(nivel, TipoVenda, Componente.GetCodprod(), grade, true, true);
    }
    return Precos.RetornaPrecoAtual(Nivel, Componente.GetCodprod(), grade, false, true);
}

// Fills the result with the normal price first, so the early return and the case of no special
// price both give a complete answer.
TDetalhamentoKitBO::TPrecoDav TDetalhamentoKitBO::PrecoDav(double Precounit, const QString& Legenda, int Nivel,
                                                           const TKititem& Componente, const QString& Grade,
                                                           const QString& TipoVenda, const QString& CodCliente,
                                                           int TipoPrecoKit)
{
    TPrecoDav r;
    r.Precounit = Precounit;
    r.Legenda = Legenda;
    r.TipoPreco = QString::number(Nivel + 1);
    TColPrecosespeciais* especiais = Componente.GetProduto() ? Componente.GetProduto()->GetPrecosEspeciais() : nullptr;
    if (!especiais || especiais->Count() == 0)
        return r;
    // Set as soon as the product has special prices, even if none of them turns out to apply to
    // this sale.
    r.GuardaPrecoNormal = PrecoEspecialComoDesconto() > 0;
    // A separate legend keeps the received one intact when no special price is found.
    QString legendaItem;
    const double especial = PrecoEspecial(legendaItem, Grade, Precounit, especiais, TipoVenda, CodCliente, TipoPrecoKit);
    // With a price of 100 and a special one of 80, the result is 80 and type "E". If PrecoEspecial
    // returned the normal price to show a discount, Precounit and Precoespecial are both 100,
    // still with type "E".
    if (especial > 0) {
        r.Precounit = especial;
        r.Legenda = legendaItem;
        r.TipoPreco = QStringLiteral("E");
        r.Precoespecial = especial;
    }
    return r;
}
