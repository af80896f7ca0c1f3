/*
 * Assembles the cancellation and publishes it to its callers. The constructor puts the connections
 * into the shared context and then creates the step objects, which all hold a reference to that
 * context and reach each other through it; the public calls defined here only forward to them.
 * PConectaBancoNF opens a private connection when the invoices have a database of their own.
 * RegistrarNasRotinas registers a factory for the object and an adapter that runs a whole
 * cancellation for the invoice issuer with options derived from its request.
 */
#include "sales/billingcancel/cancela_fatur.h"

#include "sales/billingcancel/banco_cancela_fatur.h"
#include "sales/billingcancel/caixa_cancela_fatur.h"
#include "sales/billingcancel/checagens_cancela_fatur.h"
#include "sales/billingcancel/creditos_cancela_fatur.h"
#include "sales/billingcancel/dav_cancela_fatur.h"
#include "sales/billingcancel/entrega_cancela_fatur.h"
#include "sales/billingcancel/estoque_cancela_fatur.h"
#include "sales/billingcancel/listas_cancela_fatur.h"
#include "sales/billingcancel/lotes_cancela_fatur.h"
#include "sales/billingcancel/nfe_cancela_fatur.h"
#include "sales/billingcancel/nfse_cancela_fatur.h"
#include "sales/billingcancel/notas_cancela_fatur.h"
#include "sales/billingcancel/numeracao_cancela_fatur.h"
#include "sales/billingcancel/passos_cancela_fatur.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"
#include "sales/billingcancel/reservas_cancela_fatur.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "core/seguranca/criptografia.h"
#include "core/sessao/sessao_atual.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QFileInfo>
#include <exception>

TCancelaFatur::TCancelaFatur(TSQLConnection* Conexao, bool AbreBancoNF)
{
    c_.Conexao = Conexao;
    // Both connections start as the same one, so the steps can use ConexaoNF without asking
    // whether a separate database exists. A failure to open the private one leaves the constructor
    // as an exception.
    c_.ConexaoNF = Conexao;
    if (AbreBancoNF && PConectaBancoNF())
        c_.ConexaoNF = conexaoNFPropria_.get();
    // The steps keep a reference to this object's own c_, which is why the class cannot be copied.
    c_.receber_ = std::make_unique<TReceberCancelaFatur>(c_);
    c_.caixa_ = std::make_unique<TCaixaCancelaFatur>(c_);
    c_.banco_ = std::make_unique<TBancoCancelaFatur>(c_);
    c_.checagens_ = std::make_unique<TChecagensCancelaFatur>(c_);
    c_.listas_ = std::make_unique<TListasCancelaFatur>(c_);
    c_.passos_ = std::make_unique<TPassosCancelaFatur>(c_);
    c_.entrega_ = std::make_unique<TEntregaCancelaFatur>(c_);
    c_.numeracao_ = std::make_unique<TNumeracaoCancelaFatur>(c_);
    c_.pedido_ = std::make_unique<TPedidoCancelaFatur>(c_);
    c_.reservas_ = std::make_unique<TReservasCancelaFatur>(c_);
    c_.dav_ = std::make_unique<TDavCancelaFatur>(c_);
    c_.estoque_ = std::make_unique<TEstoqueCancelaFatur>(c_);
    c_.lotes_ = std::make_unique<TLotesCancelaFatur>(c_);
    c_.notas_ = std::make_unique<TNotasCancelaFatur>(c_);
    c_.creditos_ = std::make_unique<TCreditosCancelaFatur>(c_);
    c_.nfe_ = std::make_unique<TNFeCancelaFatur>(c_);
    c_.nfse_ = std::make_unique<TNFSeCancelaFatur>(c_);

    // The logged user's row is read by the checks when they first need it.
    c_.EntregaConfirmada = false;
    c_.CaixaEncerrado = false;
    c_.UsaNFe = configuracoesFiscais::FUtilizaNFe(Conexao);
    c_.UsaREDF = configuracoesFiscais::FUtilizaREDF(Conexao);
}

TCancelaFatur::~TCancelaFatur() = default;

namespace {

// Whether two database names are the same database: a second attachment to
// the database the main connection has open would only hold a transaction
// of its own beside the run's, and wait on the rows the run changed.
bool mesmoBanco(const QString& A, const QString& B)
{
    const QString a = A.trimmed(), b = B.trimmed();
    // An unnamed database never counts as the same, not even as another unnamed one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return true;
    // Canonical paths make a link or a relative path equal to its target. This needs both files to
    // be visible on this machine; a name such as "srv:/dados/nf.fdb" is normally settled by the
    // text comparison alone.
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

}  // namespace

bool TCancelaFatur::PConectaBancoNF()
{
    // The password is tried as the file holds it, then unscrambled: the
    // installation's other programs keep it in either form. It is never
    // logged, shown or written back.
    const TConexao::Configuracao c = TConexao::BancoAdicionalComoGravado(QStringLiteral("DATABASENF"));
    // False leaves the invoice steps on the main connection, both when no path is set and when the
    // path is the database already open.
    if (c.caminho.isEmpty() || mesmoBanco(c.caminho, c_.Conexao->ParamValue(QStringLiteral("Database"))))
        return false;
    auto conexao = std::make_unique<TSQLConnection>();
    conexao->ConnectionName = QStringLiteral("IBConnection");
    conexao->DriverName = QStringLiteral("Interbase");
    conexao->LoginPrompt = false;
    conexao->DefinirBanco(c.caminho, c.usuario, c.senha);
    conexao->SetParamValue(QStringLiteral("ServerCharSet"), QStringLiteral("WIN1252"));
    try {
        conexao->Open();
    } catch (const std::exception&) {
        // The first failure is kept because a failed unscrambling would otherwise hide it. If the
        // unscrambled password fails too, the error of that second Open reaches the caller.
        const std::exception_ptr primeira = std::current_exception();
        QString clara;
        try {
            clara = FDescriptografa(c.senha);
        } catch (const std::exception&) {
            // Not a scrambled password: the first failure stands.
            std::rethrow_exception(primeira);
        }
        conexao->DefinirBanco(c.caminho, c.usuario, clara);
        conexao->Open();
    }
    // The member takes ownership only of an open connection. The context holds a plain pointer to
    // it, so it must live as long as this object.
    conexaoNFPropria_ = std::move(conexao);
    return true;
}

void TCancelaFatur::PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodGrade,
                                    const QString& CodProd, const QString& Documento, const QString& CodigoAgente)
{
    // The stock step takes the agent and document before the product and grade, unlike this
    // method. All are QString, so the compiler would not notice a swap.
    c_.Estoque().PEstornaMvGeral(CodEmpresa, TipoMov, CodigoAgente, Documento, CodProd, CodGrade);
}

bool TCancelaFatur::PPreparaCancelamento(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& NumNf, const QString& Serie)
{
    return c_.Checagens().PPreparaCancelamento(CodEmpresa, TipoPedido, CodPedido, NumNf, Serie);
}

QString TCancelaFatur::PRetornaSerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido)
{
    return c_.Checagens().PRetornaSerieUltimaNF(CodEmpresa, TipoPedido, CodPedido);
}

namespace {

// The issuer's revert of a billing that failed half-way: a complete undo
// asks about a pre-sale and cancels at the authority; an incomplete one
// gives the number back to its series.
class TCancelamentoFaturamentoEmissor : public ICancelamentoFaturamento {
public:
    bool CancelaFaturamento(TSQLConnection* Conexao, const TCancelamentoFaturamento& C) override
    {
        // With neither type nor order the request is about an invoice alone, and the run is told
        // so.
        const bool porNota = C.TipoPedido.isEmpty() && C.CodPedido.isEmpty();
        TOpcoesCancelaFaturamento o;
        // The two options exclude each other: a complete undo has PreVenda true and
        // RetornaNumeracao false, an incomplete one the reverse.
        o.PreVenda = C.Completo;
        o.RetornaNumeracao = !C.Completo;
        // Skips the check of which order types the user may cancel.
        o.SemPermissao = true;
        o.Regerar = true;
        o.PorNota = porNota;
        o.LiquidaAVista = true;
        // A new instance for each request, since the context keeps the state of one cancellation.
        TCancelaFatur cancela(Conexao, true);
        return cancela.FCancelaFaturamento(C.CodEmpresa, C.TipoPedido, C.CodPedido, C.NumNF, C.Serie, C.Motivo, o);
    }
};

// The registry is given this object's address, so it has static lifetime.
TCancelamentoFaturamentoEmissor g_cancelamentoEmissor;

}  // namespace

void TCancelaFatur::RegistrarNasRotinas()
{
    // Must run before a caller asks the registry for either entry. The factory gives shared
    // ownership, so each caller's instance goes away with its last holder.
    Registro<TFabricaCancelaFatur>::registrar([](TSQLConnection* Conexao, bool AbreBancoNF) {
        return std::make_shared<TCancelaFatur>(Conexao, AbreBancoNF);
    });
    Registro<ICancelamentoFaturamento>::registrar(&g_cancelamentoEmissor);
}
