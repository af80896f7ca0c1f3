/*
 * Notes a supplier-customer link in the register's shared state while the form is being edited,
 * then turns that note into rows when the save runs. The look-ups and PReamarraFornecedorCliente
 * only read the database; GravarVinculoPendente, called later with the supplier's code, does the
 * writing through the two one-sided updates at the end. Each query or DAO object is a temporary
 * built on the same connection, so nothing is cached between calls.
 */
#include "registers/partners/vinculo_cliente_fornecedor.h"

#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "registers/partners/consultas_vinculo_fornecedor.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"

using namespace Qt::Literals::StringLiterals;

TVinculoClienteFornecedor::TVinculoClienteFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado,
                                                     TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), conexao_(Conexao)
{
}

QString TVinculoClienteFornecedor::FVerificaCPFCNPJCliente(const QString& CgcCpf, QString& CodCliente)
{
    CodCliente = TConsultasVinculoFornecedor(conexao_).ClienteDoDocumento(CgcCpf);
    return CodCliente;
}

QString TVinculoClienteFornecedor::FVerificaCPFCNPJCliente(const QString& CgcCpf)
{
    QString codigo;
    return FVerificaCPFCNPJCliente(CgcCpf, codigo);
}

bool TVinculoClienteFornecedor::FConsultaCliente(const QString& Codigo, const QString& CgcCpf)
{
    return TConsultasVinculoFornecedor(conexao_).ClienteTemDocumento(Codigo, CgcCpf);
}

void TVinculoClienteFornecedor::PReamarraFornecedorCliente()
{
    const QString cliente = visao_.Texto(u"CodCliente"_s).trimmed();
    const QString fornecedor = visao_.Texto(u"CodFornec"_s).trimmed();
    // With no customer typed, the state is left untouched, including a link that was already
    // pending.
    if (cliente.isEmpty())
        return;
    QString anterior;
    // Takes the first supplier that is not the one on screen: with 10 on screen and 10 and 20
    // linked, 20 is noted. If only 10 is linked, the note stays empty.
    for (const QString& codigo : TConsultasVinculoFornecedor(conexao_).FornecedoresDoCliente(cliente))
        if (codigo.trimmed() != fornecedor) {
            anterior = codigo.trimmed();
            break;
        }
    // ClienteADesvincular is not reset here, so a declined customer noted earlier is still handled
    // by the save.
    estado_.Vinculo.Pendente = true;
    estado_.Vinculo.CodCliente = cliente;
    estado_.Vinculo.FornecedorAnterior = anterior;
}

void TVinculoClienteFornecedor::GravarVinculoPendente(const QString& CodFornec)
{
    const TEstadoCadForne::TVinculoPendente& v = estado_.Vinculo;
    if (!v.Pendente || CodFornec.isEmpty())
        return;
    // The customer whose link the user declined lets this supplier go; a
    // link to another supplier is not this register's to undo.
    const QString desvincular = v.ClienteADesvincular.trimmed();
    // Skipped when both codes name the same customer, since the link written below sets that
    // customer's supplier anyway.
    if (!desvincular.isEmpty() && desvincular != v.CodCliente.trimmed()) {
        TClienteDao clientes(conexao_);
        if (clientes.RetornaCodFornecedor(desvincular) == CodFornec.trimmed())
            clientes.GravaFornecedorCliente(QString(), desvincular);
    }
    // A pending mark without a customer is valid: it carries only the unlinking above.
    if (v.CodCliente.isEmpty())
        return;
    // Every supplier that points at the customer, the one noted included,
    // lets it go: a customer is linked with one supplier only.
    TFornecedorDaoImpl(conexao_).DesamarraOutrosFornecedores(v.CodCliente, CodFornec);
    PGravaClienteFornecedor(v.CodCliente, CodFornec);
    AmarraFornecedorCliente(CodFornec, v.CodCliente);
}

void TVinculoClienteFornecedor::AmarraFornecedorCliente(const QString& CodFornec, const QString& CodCliente)
{
    TClienteDao(conexao_).GravaFornecedorCliente(CodFornec, CodCliente);
}

void TVinculoClienteFornecedor::PGravaClienteFornecedor(const QString& CodCliente, const QString& CodFornec)
{
    TFornecedorDaoImpl(conexao_).AmarraClienteFornecedor(CodCliente, CodFornec);
}
