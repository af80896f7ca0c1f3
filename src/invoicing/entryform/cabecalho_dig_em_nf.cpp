/*
 * Checks the header fields of the entry form one by one. Each exit reads its field from the form
 * and returns true when the value is accepted or needs no check, and false after a refusal that
 * puts the focus back on the field. Codes are passed through FStrZero and looked up through a DAO;
 * the operation, customer and seller exits then write what they found to the form. CodOperExit2
 * also leaves the operation type in the engine.
 */
#include "invoicing/entryform/cabecalho_dig_em_nf.h"

// --- minimal header checks the header save runs ------------------------------

#include "core/db/sql_connection.h"
#include "core/interface/message_util.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_dao.h"
#include "model/pedidos/parceiros/transpt.h"
#include "model/pedidos/parceiros/transpt_dao.h"
#include "model/pedidos/parceiros/vendedor.h"
#include "model/pedidos/parceiros/vendedor_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"


namespace {

// Refuses the field: message, field emptied and focused.
bool recusaCampoCabecalho(IVisaoDigEmNf& v, const QString& Campo, const QString& Mensagem)
{
    // The result is false in every case, so an exit can refuse and end in a single return
    // statement.
    TMessageUtil::MostrarAlerta(Mensagem);
    v.DefinirTexto(Campo, {});
    v.Focar(Campo);
    return false;
}

}  // namespace

bool TCabecalhoDigEmNf::CodOperExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodOper");
    if (!v.Habilitado(campo))
        return true;
    const QString codigo = v.Texto(campo).trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Operação não pode ficar em branco.\rVerifique o tipo de operação ou as permissões do usuário."));
        v.Focar(campo);
        return false;
    }
    TCdopercDaoImpl operacoes(m_.Conexao());
    const auto op = operacoes.BuscaPorCodigo(FStrZero(codigo, 3));
    if (!op || op->GetAtivo() == QLatin1String("N"))
        return recusaCampoCabecalho(v, campo,
                      QStringLiteral("Operação não cadastrada ou inválida.\r"
                                     "Verifique o tipo de operação ou as permissões do usuário."));
    // The field takes the code as stored, and the type is set only at this point, so a refused
    // operation leaves the earlier TpOperacaoAtual in place.
    v.DefinirTexto(campo, op->GetCodoper());
    m_.TpOperacaoAtual = op->GetTpoperacao();
    return true;
}

// A blank number passes only when the field is disabled or the parameter for automatic numbering
// is "S"; without billing parameters it is refused. A number that was typed is not looked up here.
bool TCabecalhoDigEmNf::CodPedidoExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodPedido");
    if (!v.Habilitado(campo) || !v.Texto(campo).trimmed().isEmpty())
        return true;
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (parafat && parafat->GetNumerarpedauto() == QLatin1String("S"))
        return true;
    return recusaCampoCabecalho(v, campo, QStringLiteral("Pedido não pode ficar em branco."));
}

// A blank customer passes, unlike a blank operation or seller. The code goes back to the form
// before the lookup, and a refusal then empties it.
bool TCabecalhoDigEmNf::CodClienteExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodCliente");
    if (!v.Habilitado(campo) || v.Texto(campo).trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 8);
    v.DefinirTexto(campo, codigo);
    TClienteDao clientes(m_.Conexao());
    const auto cliente = clientes.RetornaCliente(codigo);
    if (!cliente)
        return recusaCampoCabecalho(v, campo, QStringLiteral("Cliente não cadastrado!"));
    if (cliente->GetAtivo() == QLatin1String("N"))
        return recusaCampoCabecalho(v, campo, QStringLiteral("Cliente inativo!"));
    v.DefinirTexto(QStringLiteral("MostraCliente"), cliente->GetNome());
    return true;
}

// This exit also runs with the field disabled and passes that state to FValidaData. The text is
// written back whether valid or not, so the form shows whatever the check left in data.
bool TCabecalhoDigEmNf::DataPedidoExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("DataPedido");
    QString data = v.Texto(campo);
    const bool valida = FValidaData(data, v.Habilitado(campo), QStringLiteral("Data do pedido"), false);
    v.DefinirTexto(campo, data);
    if (!valida)
        v.Focar(campo);
    return valida;
}

bool TCabecalhoDigEmNf::CodVendedorExit2(bool MantemComissao)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodVendedor");
    if (!v.Habilitado(campo))
        return true;
    if (v.Texto(campo).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O código do vendedor não pode ficar em branco."));
        v.Focar(campo);
        return false;
    }
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 4);
    v.DefinirTexto(campo, codigo);
    TVendedorDaoImpl vendedores(m_.Conexao());
    const auto vendedor = vendedores.RetornaVendedor(codigo);
    if (!vendedor)
        return recusaCampoCabecalho(v, campo, QStringLiteral("Vendedor não cadastrado!"));
    if (vendedor->GetAtivo() == QLatin1String("N"))
        return recusaCampoCabecalho(v, campo, QStringLiteral("Vendedor inativo!"));
    // With MantemComissao the commission on the form stays as it is. Otherwise the seller's own
    // replaces it, with two decimals and a comma: 2.5 becomes "2,50".
    if (!MantemComissao)
        v.DefinirTexto(QStringLiteral("Comissao"),
                       QString::number(vendedor->GetComissao(), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
    v.DefinirTexto(QStringLiteral("MostraVendedor"), vendedor->GetNome());
    return true;
}

// A blank carrier is allowed, and a filled one only has to exist; no active flag is tested.
bool TCabecalhoDigEmNf::CodTransptExit2()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("CodTranspt");
    if (!v.Habilitado(campo) || v.Texto(campo).trimmed().isEmpty())
        return true;
    const QString codigo = FStrZero(v.Texto(campo).trimmed(), 4);
    v.DefinirTexto(campo, codigo);
    TTransptDao transportadoras(m_.Conexao());
    if (!transportadoras.RetornaTransportadora(codigo))
        return recusaCampoCabecalho(v, campo, QStringLiteral("Código da transportadora não cadastrada."));
    return true;
}
