/*
 * Decides whether goods may come back against an invoice that covers several orders, and whether
 * such an invoice may still be cancelled. Loading the invoice fills the state the item checks
 * read: the invoice with its items, and the list of its orders. Quantities and prices are compared
 * with the invoice items, while serials and lots are searched order by order in the stock records.
 * A refused check stores its text and answers false, and the caller fetches that text afterwards.
 * The load has to come first, because the quantity and price checks pass when they find no invoice
 * item.
 */
#include "model/estoque/documentos/devolucao_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"

#include <array>

namespace {

// The position of a text is its number, counted from 1, so a new text belongs at the end;
// inserting one earlier would shift the numbers in Mensagem. The marks %1, %2 and %3 are filled
// with arg() by the check that refuses.
const std::array<const char*, 15> kMensagens = {
    "Este produto não pode ser devolvido, pois não faz parte dos pedidos pertencentes à nota de vários pedidos.",
    "Não é possível realizar a devolução de um serviço.",
    "Nota Fiscal de Vários Pedidos não localizada.",
    "A quantidade informada %1 do produto %2 difere da quantidade %3 de série informada.",
    "A nota fiscal de origem possui %1 seriais disponíveis para devolução.",
    "Não é possível devolver uma quantidade maior do que %1, pois essa é a quantidade disponível deste produto "
    "nos pedidos pertencentes à nota de vários pedidos.",
    "A nota fiscal está cancelada.",
    "Este produto já foi totalmente devolvido. Não será possível realizar mais devoluções do mesmo.",
    "O Serial %1 já foi vendido novamente pelo documento %2.",
    "O preço do produto que será devolvido, não pode ser maior do que o preço R$ %1 que o mesmo foi vendido nos "
    "pedidos pertencentes à nota de vários pedidos.",
    "Não é possível devolver esse lote, pois não faz parte dos pedidos pertencentes à nota de vários pedidos.",
    "Essa nota fiscal não poderá ser cancelada, pois existe(m) pedido(s) de devolução \"%1\".",
    "Não foi encontrado movimento de saída de série para este produto, nos pedidos pertencentes à nota de "
    "vários pedidos.",
    "Não foi encontrado movimento de saída de Lote para o produto \"%1\", nos pedidos pertencentes à nota de "
    "vários pedidos.",
    "Total do lote \"%1\" informado, é maior do que o total do lote disponível para devolução.",
};

// Positions in kMensagens counted from 1: kPreco = 10 reads element 9 of the array. Texts 9, 11,
// 13 and 14 have no name here but can still be fetched by number through RetornaMensagemPadrao.
enum Mensagem {
    kNaoPertence = 1,
    kServico = 2,
    kNaoLocalizada = 3,
    kQuantidadeSeries = 4,
    kSeriaisDisponiveis = 5,
    kQuantidadeDisponivel = 6,
    kCancelada = 7,
    kTotalmenteDevolvido = 8,
    kPreco = 10,
    kCancelamento = 12,
    kTotalLote = 15,
};

QString padrao(int Indice)
{
    QString texto;
    TDevolucaoBO::RetornaMensagemPadrao(Indice, texto);
    return texto;
}

QString numero(double Valor)
{
    return formatarMascara(QStringLiteral("##,###,##0.00"), Valor);
}

// The checks other than loading and the lot totals raise a failure again
// as a plain error with the same text.
template <class F>
auto comoErroSimples(F&& Corpo) -> decltype(Corpo())
{
    try {
        return Corpo();
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

std::unique_ptr<TDevolucaoBO> g_devolucaoBO;

}  // namespace

TDevolucaoBO* TDevolucaoBO::getInstancia()
{
    // Created on first use and kept until destruirInstancia. The pointer handed out stays owned
    // here, so it dangles after that call, and the next call here builds a new instance with no
    // invoice loaded.
    if (!g_devolucaoBO)
        g_devolucaoBO = std::make_unique<TDevolucaoBO>(TConexao::getInstancia()->GetConexao());
    return g_devolucaoBO.get();
}

void TDevolucaoBO::destruirInstancia()
{
    g_devolucaoBO.reset();
}

TDevolucaoBO::TDevolucaoBO(TSQLConnection* Conexao, std::shared_ptr<INotasSaida> Notas)
    : conexao_(Conexao), notas_(std::move(Notas))
{
}

TDevolucaoBO::~TDevolucaoBO() = default;

INotasSaida& TDevolucaoBO::notas()
{
    // The registered maker is looked up on first need and not in the constructor, so the reader
    // may be registered after this object is built. Once obtained, the reader is kept for the life
    // of the object.
    if (!notas_)
        if (const auto& fabrica = Registro<TFabricaNotasSaida>::atual())
            notas_ = fabrica(conexao_);
    if (!notas_)
        throw Exception(QStringLiteral("A leitura das notas fiscais emitidas não está disponível."));
    return *notas_;
}

const TNotaSaida& TDevolucaoBO::notaCarregada() const
{
    if (!nota_)
        throw Exception(padrao(kNaoLocalizada));
    return *nota_;
}

bool TDevolucaoBO::recusar(const QString& Texto)
{
    // Returns false so that a check can store its text and refuse in one statement. A second
    // refusal before RetornaMensagem replaces the first text.
    mensagem_ = Texto;
    return false;
}

void TDevolucaoBO::RetornaMensagemPadrao(int Indice, QString& Texto)
{
    Texto = (Indice >= 1 && Indice <= static_cast<int>(kMensagens.size()))
                ? QString::fromUtf8(kMensagens[static_cast<size_t>(Indice - 1)])
                : QString();
}

void TDevolucaoBO::RetornaMensagem(QString& Texto)
{
    Texto = mensagem_;
    mensagem_.clear();
}

bool TDevolucaoBO::CarregarNotaVariosPedidos(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    if (CodEmpresa.isEmpty() || NumNF.isEmpty() || Serie.isEmpty())
        return false;
    try {
        nota_.reset();
        // Series "1" is tried as "U" and then as "01", while "01" already has 2 characters and
        // goes straight to the second search.
        if (Serie.length() != 2)
            nota_ = notas().Busca(CodEmpresa, NumNF, true, QStringLiteral("U"));
        if (!nota_)
            nota_ = notas().Busca(CodEmpresa, NumNF, true, TFuncoes::PreencherZerosEsquerda(Serie, 2));
        if (!nota_)
            return recusar(padrao(kNaoLocalizada));
        if (nota_->Cancelado == QLatin1String("S"))
            return recusar(padrao(kCancelada));
        // An invoice of its own order is no invoice of several orders.
        if (!nota_->Codpedido.isEmpty() || !nota_->Tipopedido.isEmpty())
            return recusar(padrao(kNaoLocalizada));
        // The orders are read with the keys of the invoice that was found, not with the arguments,
        // because its series may be "U" or the padded form instead of what the caller typed.
        pedidosNota_ = notas().RetornaPedidosNota(nota_->Codempresa, nota_->Numnf, nota_->Serie);
        // Runs last because it needs nota_ to be set; it reads the operation code from there.
        if (NotaDeServico())
            return recusar(padrao(kServico));
        return true;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao buscar a nota fiscal original! Motivo: ") + MensagemDe(e), e);
    }
}

bool TDevolucaoBO::NotaDeServico()
{
    if (!nota_ || nota_->Codoper.isEmpty())
        return false;
    // An operation code that is not registered gives an empty list, and the invoice then counts as
    // not being a service one.
    auto operacoes = TCdopercDaoImpl(conexao_).Lista(
        TCondicaoSQL(QStringLiteral("CODOPER = :CODOPER"), {{QStringLiteral("CODOPER"), nota_->Codoper}}));
    return operacoes && operacoes->Count() > 0 && operacoes->GetItem(0)->GetTpoperacao() == QLatin1String("1");
}

bool TDevolucaoBO::PodeCancelarNota(const QString& CodEmpresa, const QString& NumNF)
{
    if (CodEmpresa.isEmpty() || NumNF.isEmpty())
        return true;
    return comoErroSimples([&] {
        // The return orders against an invoice name its number as the order
        // they return.
        const auto devolucoes = TPedidocDaoImpl(conexao_).RetornaDevolucoes(CodEmpresa, NumNF);
        // The refusal names the return orders found, so the user knows which ones stand in the
        // way.
        if (devolucoes && devolucoes->Count() > 0)
            return recusar(padrao(kCancelamento).arg(TColPedidoc::RetornaCodigos(devolucoes.get())));
        return true;
    });
}

const TNotaSaidaItem* TDevolucaoBO::RetornaItemNota(const QString& CodProd, const QString& CodGrade) const
{
    if (!nota_)
        return nullptr;
    // The loop runs to the end instead of stopping at the first match, which is what makes a
    // repeated product and grade resolve to its last item. The pointer leads into nota_, so the
    // next load invalidates it.
    const TNotaSaidaItem* achado = nullptr;
    for (const auto& item : nota_->Itens)
        if (item.Codprod == CodProd && item.Codgrade == CodGrade)
            achado = &item;
    return achado;
}

bool TDevolucaoBO::ProdutoPertenceNota(const QString& CodProd, const QString& CodGrade) const
{
    return RetornaItemNota(CodProd, CodGrade) != nullptr;
}

double TDevolucaoBO::quantidadeDevolvida(const QString& CodProd, const QString& CodGrade, const QString& CodPedido)
{
    // Reads nota_ without a check, so an invoice must be loaded. Both callers make sure of it by
    // finding an item on the invoice first.
    return comoErroSimples([&] {
        return TPedidoiDaoImpl(conexao_).RetornaQuantidadeJaDevolvida(nota_->Numnf, CodProd, CodGrade, CodPedido);
    });
}

bool TDevolucaoBO::ValidarQuantidadeDisponivel(const QString& CodProd, const QString& CodGrade, double Quantidade,
                                               const QString& CodPedido)
{
    const TNotaSaidaItem* item = RetornaItemNota(CodProd, CodGrade);
    // An item that is not on the invoice passes here; ProdutoPertenceNota is the check that tells
    // it apart.
    if (CodProd.isEmpty() || CodGrade.isEmpty() || !item)
        return true;
    const double devolvida = quantidadeDevolvida(CodProd, CodGrade, CodPedido);
    // With 10 sold and 4 already returned, asking for 6 passes (10 < 10 is false) and asking for 7
    // is refused, with 6 named as the quantity still available.
    if (item->Quantidade < Quantidade + devolvida)
        return recusar(padrao(kQuantidadeDisponivel).arg(numero(item->Quantidade - devolvida)));
    return true;
}

bool TDevolucaoBO::ValidarTotalmenteDevolvido(const QString& CodProd, const QString& CodGrade, double /*Quantidade*/,
                                              const QString& CodPedido)
{
    const TNotaSaidaItem* item = RetornaItemNota(CodProd, CodGrade);
    if (CodProd.isEmpty() || CodGrade.isEmpty() || !item)
        return true;
    // The quantity being returned plays no part: with 10 sold, 10 returned is refused here, while
    // 4 returned passes and leaves the rest to ValidarQuantidadeDisponivel.
    if (item->Quantidade == quantidadeDevolvida(CodProd, CodGrade, CodPedido))
        return recusar(padrao(kTotalmenteDevolvido));
    return true;
}

bool TDevolucaoBO::ValidarPreco(const QString& CodProd, const QString& CodGrade, double Preco)
{
    const TNotaSaidaItem* item = RetornaItemNota(CodProd, CodGrade);
    const double preco = TFuncoes::Arredondar(2, Preco);
    // Both prices are rounded to 2 places before comparing, so a stored price of 10.004 accepts a
    // return at 10.00 and refuses one at 10.01. A price of zero or an item not on the invoice
    // passes.
    if (item && preco > 0 && TFuncoes::Arredondar(2, item->Precounit) < preco)
        return recusar(padrao(kPreco).arg(numero(item->Precounit)));
    return true;
}

double TDevolucaoBO::QuantidadeSeriaisNota(const QString& CodProd)
{
    return comoErroSimples([&] {
        double quantidade = 0;
        TContserDaoImpl seriais(conexao_);
        // Adds up the serials order by order, as the stock records know the orders and not the
        // invoice. Without loaded orders the result is 0.
        for (const auto& pedido : pedidosNota_)
            quantidade += seriais.RetornaQuantidadeSeriaisPedido(pedido.Codempresa, CodProd, pedido.Codpedido);
        return quantidade;
    });
}

bool TDevolucaoBO::ValidarSeriaisDisponiveis(const QString& CodProd, double Quantidade, double QtdSelecionada)
{
    const double disponiveis = QuantidadeSeriaisNota(CodProd);
    // A count of 0 passes, so products whose orders have no serials are not blocked. Otherwise the
    // serials already selected are added: with 3 available and 2 selected, a quantity of 5 passes
    // and 6 is refused, naming 3.
    if (disponiveis > 0 && disponiveis + QtdSelecionada < Quantidade)
        return recusar(padrao(kSeriaisDisponiveis).arg(numero(disponiveis)));
    return true;
}

bool TDevolucaoBO::ValidarQuantidadeSeries(const QString& CodProd, const QString& CodPedido, double Quantidade)
{
    return comoErroSimples([&] {
        const auto produto = TProdutoDaoImpl(conexao_).RetornaProduto(CodProd);
        // A product that is not found, or is not under serial control, needs no serial rows.
        if (!produto || produto->GetControleserie() != QLatin1String("S"))
            return true;
        const auto devolvidas =
            TContserDaoImpl(conexao_).RetornaSeriesDevolvidas(notaCarregada().Codempresa, CodProd, CodPedido);
        if (!devolvidas)
            return recusar(padrao(kQuantidadeSeries).arg(numero(Quantidade), CodProd, numero(0)));
        // Having more rows than the quantity passes: 3 units with 2 rows are refused, 3 units with
        // 4 rows are not. The three-argument arg() fills the marks in one go, so a percent sign in
        // the product code is not taken for a mark.
        if (Quantidade > devolvidas->Count())
            return recusar(padrao(kQuantidadeSeries).arg(numero(Quantidade), CodProd, numero(devolvidas->Count())));
        return true;
    });
}

bool TDevolucaoBO::SerialVendidoNaNota(const QString& CodProd, const QString& NumSerie)
{
    return comoErroSimples([&] {
        TContserDaoImpl seriais(conexao_);
        // Stops at the first order that has the serial; with no orders loaded the answer is false.
        for (const auto& pedido : pedidosNota_)
            if (seriais.RetornaSerieSaidaPedido(notaCarregada().Codempresa, CodProd, pedido.Codpedido, NumSerie))
                return true;
        return false;
    });
}

std::unique_ptr<TColLotemovbaixa> TDevolucaoBO::RetornaLotesBaixados(const QString& CodProd)
{
    return comoErroSimples([&] {
        auto lotes = std::make_unique<TColLotemovbaixa>();
        TLotemovbaixaDaoImpl movimentos(conexao_);
        // One list is passed through the orders in turn, so it gathers the lots of the whole
        // invoice. The same lot may come up for more than one order, which is why ValidarTotalLote
        // adds quantities instead of taking the first match.
        for (const auto& pedido : pedidosNota_)
            movimentos.RetornaLotesBaixadosPedido(lotes, notaCarregada().Codempresa, CodProd, pedido.Tipopedido,
                                                  pedido.Codpedido);
        return lotes;
    });
}

std::unique_ptr<TColLotes> TDevolucaoBO::RetornaLotesDevolvidos(const QString& CodProd, const QString& CodLote)
{
    try {
        const TNotaSaida& nota = notaCarregada();
        // A return brings a lot back as an entry whose document is the
        // movement kind "06" followed by the return order's code.
        return TLotesDaoImpl(conexao_).RetornarLista(TCondicaoSQL(
            QStringLiteral("TIPOMOV = '01' AND CODLOTE = :CODLOTE AND CODPROD = :CODPROD AND EXISTS (SELECT 1 "
                           "FROM PEDIDOC P WHERE P.CODPEDIDODEVOLUCAO = :NUMNF AND P.TIPOPEDIDODEVOLUCAO = 'VP' "
                           "AND P.CODEMPRESA = :CODEMPRESA AND P.CODPEDIDO = SUBSTRING(LOTES.DOCUMENTO FROM 3 "
                           "FOR 10))"),
            {{QStringLiteral("CODLOTE"), CodLote},
             {QStringLiteral("CODPROD"), CodProd},
             {QStringLiteral("NUMNF"), nota.Numnf},
             {QStringLiteral("CODEMPRESA"), nota.Codempresa}}));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao buscar os lotes devolvidos! Motivo: ") + MensagemDe(e), e);
    }
}

bool TDevolucaoBO::ValidarTotalLote(const QString& CodProd, const QString& CodLote, double Quantidade)
{
    try {
        double baixada = 0;
        const auto baixados = RetornaLotesBaixados(CodProd);
        // The stored lot code is trimmed before comparing but CodLote is not, so the caller must
        // pass it without surrounding blanks.
        for (int i = 0; i < baixados->Count(); ++i)
            if (baixados->GetItem(i)->GetCodlote().trimmed() == CodLote)
                baixada += baixados->GetItem(i)->GetQuantidade();
        double devolvida = 0;
        if (const auto devolvidos = RetornaLotesDevolvidos(CodProd, CodLote))
            for (int i = 0; i < devolvidos->Count(); ++i)
                devolvida += devolvidos->GetItem(i)->GetQuantidade();
        // With 10 written off and 3 brought back, 7 passes and 8 is refused. A lot the orders did
        // not write off gives 0 and passes here; LocalizarLote is the check that finds it missing.
        if (baixada > 0 && Quantidade > baixada - devolvida)
            return recusar(padrao(kTotalLote).arg(CodLote));
        return true;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao buscar o total de lotes na nota original! Motivo: ") +
                                    MensagemDe(e),
                                e);
    }
}

bool TDevolucaoBO::LocalizarLote(const QString& CodProd, const QString& CodLote)
{
    return comoErroSimples([&] {
        TLotesDaoImpl lotes(conexao_);
        for (const auto& pedido : pedidosNota_) {
            const auto achados = lotes.RetornaLotesBaixadosDocumento(pedido.Tipopedido, pedido.Codpedido, CodLote,
                                                                     pedido.Codempresa, CodProd);
            // The first order that wrote the lot off supplies the dates. When no order did, the
            // dates of the previous successful search stay in place, so they are meaningful only
            // after a true answer.
            if (achados && achados->Count() > 0) {
                dataFabricacao_ = formatoBR::data(achados->GetItem(0)->GetDt_fabricacao().date());
                dataValidade_ = formatoBR::data(achados->GetItem(0)->GetDt_validade().date());
                return true;
            }
        }
        return false;
    });
}

void TDevolucaoBO::ListaPedidos(QString& Texto) const
{
    QStringList codigos;
    for (const auto& pedido : pedidosNota_)
        codigos << pedido.Codpedido;
    Texto += codigos.join(QStringLiteral(", "));
}
