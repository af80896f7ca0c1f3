/*
 * Stores the mirror rows of order headers and items through the base DAO's model operations. The
 * item side also keeps, through the execution cache, a set of the item keys already mirrored for
 * an order, so that asking whether a mirror exists need not query the table for each item. That
 * set is filled from the table when the cache asks for it, and inserts and deletes must keep it in
 * step with the rows. If the cache hands out no set, the existence test reads the table directly.
 */
#include "model/pedidos/pedido/espelho/espelhopedido_dao.h"

#include "core/db/cache_execucao.h"

#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace {

// These names mark in a failure text which of the two DAOs was writing.
constexpr const char* kDaoEspelhoCabecalho = "TEspelhopedidocDaoImpl";
constexpr const char* kDaoEspelhoItem = "TEspelhopedidoiDaoImpl";

}  // namespace

TEspelhopedidocDaoImpl::TEspelhopedidocDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ESPELHOPEDIDOC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

// Answers true or throws; it has no false result. The cast is there because InserirModelo takes a
// pointer to a non-const object.
bool TEspelhopedidocDaoImpl::Inserir(const TEspelhopedidoc& Espelho)
{
    try {
        InserirModelo(const_cast<TEspelhopedidoc*>(&Espelho));
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoEspelhoCabecalho, e);
    }
}

// False when no row has the mirror's key; the caller decides whether that matters.
bool TEspelhopedidocDaoImpl::Atualizar(const TEspelhopedidoc& Espelho)
{
    try {
        return AtualizarModelo(&Espelho) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoEspelhoCabecalho, e);
    }
}

// Builds a mirror holding just the three key columns given to the base constructor, since a
// deletion needs neither customer nor digest.
bool TEspelhopedidocDaoImpl::Excluir(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TEspelhopedidoc chave;
    chave.SetCodempresa(Codempresa);
    chave.SetTipopedido(Tipopedido);
    chave.SetCodpedido(Codpedido);
    try {
        return ExcluirModelo(&chave) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoEspelhoCabecalho, e);
    }
}

// An item needs six columns to be identified: the order's three plus product, grade and sequence.
// The same product may therefore appear twice in an order under different sequences.
TEspelhopedidoiDaoImpl::TEspelhopedidoiDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ESPELHOPEDIDOI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("SEQUENCIA")})
{
}

// Mind the argument order: Sequencia comes before grade, product and order code. Those last three
// are all QString, so exchanging them compiles and simply matches the wrong rows. The conditions
// are bound by name, so their order in the text is free.
TCondicaoSQL TEspelhopedidoiDaoImpl::chave(const QString& Codempresa, const QString& Tipopedido, int Sequencia,
                                           const QString& Codgrade, const QString& Codprod, const QString& Codpedido)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                       "AND CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD "
                                       "AND CODGRADE = :CODGRADE AND SEQUENCIA = :SEQUENCIA"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa},
                         {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                         {QStringLiteral("CODPEDIDO"), Codpedido},
                         {QStringLiteral("CODPROD"), Codprod},
                         {QStringLiteral("CODGRADE"), Codgrade},
                         {QStringLiteral("SEQUENCIA"), Sequencia}});
}

std::unique_ptr<TEspelhopedidoi> TEspelhopedidoiDaoImpl::Retornar(const QString& Codempresa,
                                                                  const QString& Tipopedido, int Sequencia,
                                                                  const QString& Codgrade, const QString& Codprod,
                                                                  const QString& Codpedido)
{
    return Primeiro(chave(Codempresa, Tipopedido, Sequencia, Codgrade, Codprod, Codpedido));
}

// Passes the mirror's key on in the order that Retornar expects, and puts its own message before
// the text of a failure.
std::unique_ptr<TEspelhopedidoi> TEspelhopedidoiDaoImpl::RetornarEspelho(const TEspelhopedidoi& Espelho)
{
    try {
        return Retornar(Espelho.GetCodempresa(), Espelho.GetTipopedido(), Espelho.GetSequencia(),
                        Espelho.GetCodgrade(), Espelho.GetCodprod(), Espelho.GetCodpedido());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter registro de espelho do item.\r") + MensagemDe(e));
    }
}

namespace {

// Filling, testing, adding to and removing from the cached set all build their entries here, so
// the same item gives the same text in each. Branch, type and order code are left out because each
// set belongs to one order.
QString chaveDoEspelhoItem(const QString& Codprod, const QString& Codgrade, int Sequencia)
{
    return TCacheExecucao::ChaveDeColunas({Codprod, Codgrade, QString::number(Sequencia)});
}

}  // namespace

// The cache entry is named by table, connection address and order key. The address keeps two
// connections apart, as each may see different rows within its own transaction. The result can be
// null, so callers test it before use.
std::shared_ptr<QSet<QString>> TEspelhopedidoiDaoImpl::chavesDaExecucao(const QString& Codempresa,
                                                                       const QString& Tipopedido,
                                                                       const QString& Codpedido)
{
    const QString pedido = TCacheExecucao::ChaveDeColunas({Codempresa, Tipopedido, Codpedido});
    return TCacheExecucao::ObterParaEscrita<QSet<QString>>(
        QStringLiteral("ESPELHOPEDIDOI|%1|%2").arg(reinterpret_cast<quintptr>(Conexao())).arg(pedido), [&] {
            // Runs when the cache has to build the set: one SELECT brings all the item mirrors of
            // the order, and each is reduced to its key text.
            auto chaves = std::make_shared<QSet<QString>>();
            Selecionar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                   "AND CODPEDIDO = :CODPEDIDO"),
                                    {{QStringLiteral("CODEMPRESA"), Codempresa},
                                     {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                     {QStringLiteral("CODPEDIDO"), Codpedido}}),
                       {}, [&](const db::TLeitorModelo& l) {
                           // Novo gives a raw pointer that is owned here and freed after each row.
                           const std::unique_ptr<TEspelhopedidoi> e(l.Novo<TEspelhopedidoi>());
                           chaves->insert(chaveDoEspelhoItem(e->GetCodprod(), e->GetCodgrade(), e->GetSequencia()));
                           // True asks for the next row, so that the set ends up complete; a
                           // partial set would report existing mirrors as missing.
                           return true;
                       });
            return chaves;
        });
}

// With a set kept by the cache, an order of 50 items costs one SELECT for the first question, and
// the other 49 are answered from memory.
bool TEspelhopedidoiDaoImpl::ExisteEspelho(const TEspelhopedidoi& Espelho)
{
    if (const auto chaves = chavesDaExecucao(Espelho.GetCodempresa(), Espelho.GetTipopedido(), Espelho.GetCodpedido()))
        return chaves->contains(chaveDoEspelhoItem(Espelho.GetCodprod(), Espelho.GetCodgrade(), Espelho.GetSequencia()));
    return RetornarEspelho(Espelho) != nullptr;
}

bool TEspelhopedidoiDaoImpl::Inserir(const TEspelhopedidoi& Espelho)
{
    try {
        InserirModelo(const_cast<TEspelhopedidoi*>(&Espelho));
        // Comes after the insert, so a failed write adds no key. If the set is first loaded at
        // this point it already holds the new row, and adding the key again changes nothing.
        if (const auto chaves =
                chavesDaExecucao(Espelho.GetCodempresa(), Espelho.GetTipopedido(), Espelho.GetCodpedido()))
            chaves->insert(chaveDoEspelhoItem(Espelho.GetCodprod(), Espelho.GetCodgrade(), Espelho.GetSequencia()));
        return true;
    } catch (const std::exception& e) {
        // Unlike the other writes, the text starts with a carriage return, so it is built by hand
        // and thrown from here.
        throw Exception(QLatin1Char('\r') + pedidos::TextoFalhaDeEscrita("inserir", kDaoEspelhoItem, e));
    }
}

// The cached set needs no change, because an update leaves the key columns as they were.
bool TEspelhopedidoiDaoImpl::Atualizar(const TEspelhopedidoi& Espelho)
{
    try {
        return AtualizarModelo(&Espelho) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoEspelhoItem, e);
    }
}

// The empty mirror only serves as the model argument; the rows to delete are chosen by the
// condition from chave.
bool TEspelhopedidoiDaoImpl::Excluir(const QString& Codempresa, const QString& Tipopedido, int Sequencia,
                                     const QString& Codgrade, const QString& Codprod, const QString& Codpedido)
{
    TEspelhopedidoi espelho;
    try {
        const bool excluiu =
            ExcluirModelo(&espelho, chave(Codempresa, Tipopedido, Sequencia, Codgrade, Codprod, Codpedido)) > 0;
        // The key is taken out even when no row was deleted, since then too the table has no such
        // row. Left in the set, it would make ExisteEspelho answer true, and the next save of that
        // item would update instead of insert.
        if (const auto chaves = chavesDaExecucao(Codempresa, Tipopedido, Codpedido))
            chaves->remove(chaveDoEspelhoItem(Codprod, Codgrade, Sequencia));
        return excluiu;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoEspelhoItem, e);
    }
}

// A failure carries two messages: the one from Excluir, and in front of it the one added here.
bool TEspelhopedidoiDaoImpl::ExcluirEspelho(const TEspelhopedidoi& Espelho)
{
    try {
        return Excluir(Espelho.GetCodempresa(), Espelho.GetTipopedido(), Espelho.GetSequencia(),
                       Espelho.GetCodgrade(), Espelho.GetCodprod(), Espelho.GetCodpedido());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao deletar espelho do item.\r") + MensagemDe(e));
    }
}
