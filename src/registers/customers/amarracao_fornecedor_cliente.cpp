/*
 * Keeps the supplier code on a customer and the customer code on a supplier in agreement. The
 * state of a tie is not owned here: the pending flag and the supplier live in the checks object,
 * the agreed flag with whoever built this one, and Limpar resets all three. The lookups use the
 * stored connection, while the writers are static and take the save's connection, so that they
 * belong to its transaction. PGravaAmarracao brings the two together for the save.
 */
#include "registers/customers/amarracao_fornecedor_cliente.h"

#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/consultas_clientes.h"

TAmarracaoFornecedorCliente::TAmarracaoFornecedorCliente(TCustomConnection* Conexao,
                                                         TChecagensRelacionadosCliente& Checagens,
                                                         bool& AmarracaoConfirmada)
    : conexao_(Conexao), checagens_(Checagens), amarracaoConfirmada_(AmarracaoConfirmada)
{
}

QString TAmarracaoFornecedorCliente::FVerificaCPFCNPJFornecedor(const QString& CgcCpf)
{
    return TConsultasClientes(conexao_).FornecedorDoDocumento(CgcCpf);
}

bool TAmarracaoFornecedorCliente::FConsultaFornecedor(const QString& CodFornec, const QString& CgcCpf)
{
    return TConsultasClientes(conexao_).FornecedorTemDocumento(CodFornec, CgcCpf);
}

bool TAmarracaoFornecedorCliente::FFornecedorJaAmarrado(const QString& CodCliente, const QString& CodFornec)
{
    return TConsultasClientes(conexao_).ClienteFornecedorAmarrados(CodCliente, CodFornec);
}

bool TAmarracaoFornecedorCliente::FClientePossuiFornecedor(const QString& CodCliente)
{
    try {
        return TConsultasClientes(conexao_).ClienteTemFornecedor(CodCliente);
    } catch (const std::exception&) {
        return true;
    }
}

bool TAmarracaoFornecedorCliente::Pendente() const
{
    return checagens_.AmarracaoPendente;
}

QString TAmarracaoFornecedorCliente::Fornecedor() const
{
    return checagens_.FornecedorAmarrado;
}

bool TAmarracaoFornecedorCliente::Confirmada() const
{
    return amarracaoConfirmada_;
}

void TAmarracaoFornecedorCliente::Limpar()
{
    checagens_.AmarracaoPendente = false;
    checagens_.FornecedorAmarrado.clear();
    amarracaoConfirmada_ = false;
}

void TAmarracaoFornecedorCliente::AmarraClienteFornecedor(TCustomConnection* Transacao, const QString& CodCliente,
                                                          const QString& CodFornec)
{
    TFornecedorDaoImpl(Transacao).AmarraClienteFornecedor(CodCliente, CodFornec);
}

void TAmarracaoFornecedorCliente::PGravaFornecedorCliente(TCustomConnection* Transacao, const QString& CodFornec,
                                                          const QString& CodCliente)
{
    TClienteDao(Transacao).GravaFornecedorCliente(CodFornec, CodCliente);
}

void TAmarracaoFornecedorCliente::PAmarraFornecedor(TCustomConnection* Transacao, const QString& CodCliente,
                                                    const QString& CodFornec)
{
    // Without a customer code there is nobody whose suppliers could be released or tied, so
    // nothing is written.
    if (CodCliente.isEmpty())
        return;
    // The other suppliers are released before the new one is tied. With an empty CodFornec the tie
    // is skipped, but the customer's own column is still written, so both sides end up empty.
    TFornecedorDaoImpl(Transacao).DesamarraOutrosFornecedores(CodCliente, CodFornec);
    if (!CodFornec.isEmpty())
        AmarraClienteFornecedor(Transacao, CodCliente, CodFornec);
    PGravaFornecedorCliente(Transacao, CodFornec, CodCliente);
}

void TAmarracaoFornecedorCliente::PGravaAmarracao(TCustomConnection* Transacao, const QString& CodCliente,
                                                  const QString& CgcCpf)
{
    const QString fornecedor = Fornecedor();
    // These reads go through the save's connection as well, so they see what its transaction has
    // written so far.
    TConsultasClientes consultas(Transacao);
    // Read before anything of the tie is written: the supplier accepted
    // pointed at this customer already.
    const bool jaAmarrado = Pendente() && !CodCliente.isEmpty() && !fornecedor.isEmpty()
                            && consultas.ClienteFornecedorAmarrados(CodCliente, fornecedor);
    if (Pendente())
        PAmarraFornecedor(Transacao, CodCliente, fornecedor);
    if (Confirmada()) {
        // After a pending tie this repeats a write already made with the same values. With nothing
        // pending it is the only write, and it sets the supplier's side alone.
        if (!fornecedor.isEmpty())
            AmarraClienteFornecedor(Transacao, CodCliente, fornecedor);
        // Going on would look up the supplier by the customer's number and could release the one
        // just tied.
        return;
    }
    if (jaAmarrado || CgcCpf.trimmed().isEmpty())
        return;
    const QString doDocumento = consultas.FornecedorDoDocumento(CgcCpf.trimmed());
    // The empty customer code clears the tie on the supplier's row only; the customer's own
    // supplier column is not touched by this step.
    if (!doDocumento.isEmpty())
        AmarraClienteFornecedor(Transacao, QString(), doDocumento);
}
