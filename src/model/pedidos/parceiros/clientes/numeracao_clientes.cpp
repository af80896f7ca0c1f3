#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"

#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/ncliente_dao.h"

#include <QVariant>

TNumeracaoClientes::TNumeracaoClientes(TCustomConnection* Conexao) : conexao_(Conexao) {}

TNumeracaoClientes::~TNumeracaoClientes() = default;

QString TNumeracaoClientes::Prefixo(const QString& CodClienteEmp, const QString& Filial)
{
    return CodClienteEmp == QLatin1String("S") ? Filial : QStringLiteral("00");
}

QString TNumeracaoClientes::ProximoCodigo(const QString& Prefixo)
{
    if (!contadores_)
        contadores_ = std::make_unique<TNclienteDao>(conexao_);
    // The row stays locked until the caller's transaction ends: a second
    // station drawing under the same prefix waits for it.
    const QVariant atual = contadores_->NumeroTravado(Prefixo);
    qint64 numero = 1;
    if (atual.isNull()) {
        contadores_->InsereNumeracao(Prefixo);
    } else {
        numero = static_cast<qint64>(atual.toDouble()) + 1;
        contadores_->AtualizaNumero(Prefixo, static_cast<double>(numero));
    }
    return Prefixo + QString::number(numero).rightJustified(6, QLatin1Char('0')).right(6);
}

bool TNumeracaoClientes::FGeraCodigoCliente(const QString& CodClienteEmp, const QString& Filial, QString& CodCliente)
{
    if (CodClienteEmp == QLatin1String("M"))
        return true;
    CodCliente = ProximoCodigo(Prefixo(CodClienteEmp, Filial));
    if (!clientes_)
        clientes_ = std::make_unique<TClienteDao>(conexao_);
    // A code some customer already holds (typed by hand, or stored by
    // another station meanwhile) is not handed out.
    return !clientes_->ExisteCodigo(CodCliente);
}
