#include "model/pedidos/pedido/espelhopedido_dao.h"

#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"

namespace {

constexpr const char* kDaoEspelhoCabecalho = "TEspelhopedidocDaoImpl";
constexpr const char* kDaoEspelhoItem = "TEspelhopedidoiDaoImpl";

}  // namespace

TEspelhopedidocDaoImpl::TEspelhopedidocDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ESPELHOPEDIDOC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

bool TEspelhopedidocDaoImpl::Inserir(const TEspelhopedidoc& Espelho)
{
    try {
        InserirModelo(const_cast<TEspelhopedidoc*>(&Espelho));
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoEspelhoCabecalho, e);
    }
}

bool TEspelhopedidocDaoImpl::Atualizar(const TEspelhopedidoc& Espelho)
{
    try {
        return AtualizarModelo(&Espelho) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoEspelhoCabecalho, e);
    }
}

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

TEspelhopedidoiDaoImpl::TEspelhopedidoiDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("ESPELHOPEDIDOI"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("SEQUENCIA")})
{
}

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

std::unique_ptr<TEspelhopedidoi> TEspelhopedidoiDaoImpl::RetornarEspelho(const TEspelhopedidoi& Espelho)
{
    try {
        return Retornar(Espelho.GetCodempresa(), Espelho.GetTipopedido(), Espelho.GetSequencia(),
                        Espelho.GetCodgrade(), Espelho.GetCodprod(), Espelho.GetCodpedido());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter registro de espelho do item.\r") + MensagemDe(e));
    }
}

bool TEspelhopedidoiDaoImpl::Inserir(const TEspelhopedidoi& Espelho)
{
    try {
        InserirModelo(const_cast<TEspelhopedidoi*>(&Espelho));
        return true;
    } catch (const std::exception& e) {
        throw Exception(QLatin1Char('\r') + pedidos::TextoFalhaDeEscrita("inserir", kDaoEspelhoItem, e));
    }
}

bool TEspelhopedidoiDaoImpl::Atualizar(const TEspelhopedidoi& Espelho)
{
    try {
        return AtualizarModelo(&Espelho) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoEspelhoItem, e);
    }
}

bool TEspelhopedidoiDaoImpl::Excluir(const QString& Codempresa, const QString& Tipopedido, int Sequencia,
                                     const QString& Codgrade, const QString& Codprod, const QString& Codpedido)
{
    TEspelhopedidoi espelho;
    try {
        return ExcluirModelo(&espelho, chave(Codempresa, Tipopedido, Sequencia, Codgrade, Codprod, Codpedido)) > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoEspelhoItem, e);
    }
}

bool TEspelhopedidoiDaoImpl::ExcluirEspelho(const TEspelhopedidoi& Espelho)
{
    try {
        return Excluir(Espelho.GetCodempresa(), Espelho.GetTipopedido(), Espelho.GetSequencia(),
                       Espelho.GetCodgrade(), Espelho.GetCodprod(), Espelho.GetCodpedido());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao deletar espelho do item.\r") + MensagemDe(e));
    }
}
