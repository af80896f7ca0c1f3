/*
 * Connects the NFS-e engine to the invoice issuer through the Registro slots, so the issuer works
 * with interfaces instead of the engine's classes. A generator adapter, made for one company and
 * connection, forwards issue and cancellation either to the city hall's XML generator or to the
 * component controller. A service object hands out those adapters and covers printing, local
 * cancellation and e-mail. A second object queues NFS-e for synchronisation on the caller's
 * connection, and the queue is worked only after a separate start call. registrarNFSe must run
 * before the issuer looks up any of these slots.
 */
#include "nfse/engine/registrar_nfse.h"

#include "core/conexao/conexao.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "access/sessao/sessao.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/sync/disponibiliza_nfe.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "nfse/engine/component/nfse_acbr_controller.h"
#include "nfse/engine/generator/despacho_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/processing/processa_nfse.h"
#include "nfse/engine/processing/processa_nfse_nl.h"
#include "nfse/engine/transmission/transmite_nfse.h"
#include "nfse/support/imprime_nfse.h"
#include "params/faturamento/paranfse.h"

namespace {

// The invoice issuer's view of a generator: the engine's batch issue, or,
// on the component path, the controller's issue of the sale.
class TGeradorNFSeEmissor : public IGeradorNFSe {
public:
    // The generator is chosen once, here, from the company's settings and is owned by this object.
    // The connection is only borrowed and is used again by later calls, so it must outlive the
    // adapter.
    TGeradorNFSeEmissor(TSQLConnection* Conexao, const QString& CodEmpresa)
        : gerador_(FRetornaClasseGeraXMLNFSe(Conexao, CodEmpresa)), conexao_(Conexao), codEmpresa_(CodEmpresa)
    {
    }

    void AdicionaRPS(std::unique_ptr<TObjRPS> RPS) override { gerador_->AdicionaRPS(std::move(RPS)); }
    bool ModoComponente() override { return gerador_->EnvioPorControlador; }
    bool UsaIntegracaoG2KA() override
    {
        // Read from the settings on every call, so a change takes effect without a new generator.
        // A company with no settings row counts as not integrated.
        const std::unique_ptr<TParanfse> parametros = TParanfseDao(conexao_).Busca(codEmpresa_);
        return parametros && parametros->GetIntegg2ka() == QLatin1String("S");
    }
    void ProcessarEmissao() override { gerador_->ProcessarEmissao(); }
    void Transmitir(TVendaNF& Venda, QString& Identificacao, QString& Erro) override
    {
        // A controller is built for this one sale; the outcome comes back through Identificacao
        // and Erro, which the caller has to inspect.
        TNFSEACBRController(conexao_).TransmiteNFSeACBR(Venda, Identificacao, Erro);
    }
    // On the component path the controller cancels; a refusal the
    // consultation confirms stops the billing cancellation.
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override
    {
        TNFSEACBRController controlador(conexao_);
        // The path is decided per company at the moment of cancelling. A company outside the
        // component path is served wholly by the XML generator, and none of the message handling
        // below applies.
        if (!controlador.UtilizaACBr(codEmpresa_)) {
            gerador_->GerarXMLCancelamentoNFSe(NumeroNFSe, NumNF, SerieNF, Motivo);
            return;
        }
        QString cancelamento;
        controlador.CancelarNFSe(NumNF, SerieNF, cancelamento);
        // An empty text means the controller reported no refusal, so the user is shown the
        // cancellation message and the billing cancellation goes on.
        if (cancelamento.isEmpty()) {
            QString texto;
            controlador.RetornarMensagemCancelamento(codEmpresa_, NumNF, SerieNF, texto);
            TMessageUtil::MostrarInformacao(texto);
            return;
        }
        // After a refusal the consultation decides. If it leaves consulta empty, the method
        // returns normally and the billing cancellation continues; with any text in it, the
        // exception stops the caller and carries the refusal's text, not the consultation's.
        QString consulta;
        controlador.ConsultarNFSe(NumNF, SerieNF, consulta);
        if (!consulta.isEmpty())
            throw Exception(QStringLiteral("Houve um erro ao cancelar a NFS-e:\r") + cancelamento);
    }

private:
    std::unique_ptr<TClassGeraXMLNFSe> gerador_;
    TSQLConnection* conexao_;
    QString codEmpresa_;
};

class TServicosNFSeEngine : public IServicosNFSe {
public:
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection* Conexao, const QString& CodEmpresa) override
    {
        return std::make_unique<TGeradorNFSeEmissor>(Conexao, CodEmpresa);
    }
    // By meaning: the issuer hands the NFS-e number as the identification
    // and the invoice's series and number; no batch.
    void ImprimeNFSe(const QString& CodEmpresa, const QString&, const QString& Serie, const QString& NumNF,
                     const QString& Identificacao) override
    {
        // Serie and NumNF are passed on in the opposite order to the one they arrive in. All the
        // arguments are strings, so the compiler would not catch a swap.
        TDmImprimeNFSe(TConexao::getInstancia()->GetConexao()).ImprimirNFSe(CodEmpresa, QString(), Identificacao, NumNF, Serie);
    }
    void CancelarNFSeLocal(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNFSe,
                           const QString& NumNF, const QString& SerieNF) override
    {
        // The cancellation is all or nothing: whatever is thrown, the transaction is rolled back
        // and the same exception goes on to the caller.
        PIniciaTransacao(Conexao, 1);
        try {
            TClassProcessaNFSe(Conexao, CodEmpresa).ForcaCancelamento(NumeroNFSe, NumNF, SerieNF);
            PConfirmaTransacao(Conexao, 1);
        } catch (...) {
            PCancelaTransacao(Conexao, 1);
            throw;
        }
    }
    void EnviarEmailNFSe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumeroNFSe,
                         const QString& NumNF, const QString& SerieNF) override
    {
        TClassTransmiteNFSe(Conexao, CodEmpresa).EnviarEmailNFSe(NumeroNFSe, NumNF, SerieNF);
    }
};

// The NFS-e's hand-off to the invoice synchronisation: the exchange's queue
// marks its LOTENFSE rows pending in the processor's transaction, and the
// exchange's background thread (started through the NF-e registration)
// sends them once they are committed.
class TSincronizacaoNFSeTroca : public ISincronizacaoNF {
public:
    void AdicionaFilaSincronizacao(TSQLConnection* Conexao, const TDocumentoSincronizacaoNF& Documento) override
    {
        TDadosNFe dados;
        // Cleared first, so that fields not set below hold no leftovers. Type 2 becomes an NFS-e
        // and any other value an NF-e; synchronisation type 1 is a cancellation and any other
        // value an issue.
        dados.Limpar();
        dados.TipoNFe = Documento.TipoNFe == 2 ? tpNFSe : tpNFe;
        dados.TipoSincNFe = Documento.TipoSincNFe == 1 ? tsCANCELAMENTO : tsEMISSAO;
        dados.SetCodEmpresa(Documento.CodEmpresa);
        dados.SetNumNF(Documento.NumNF);
        dados.SetSerie(Documento.Serie);
        TClassDisponibilizaNFeWSQVD(Conexao).AdicionaFilaSincronizacao(dados, false);
    }
    // Does nothing when no starter has been registered, so queued documents then simply stay in
    // the queue.
    void IniciaSincronizacao() override
    {
        // The logged branch, the movement date, every kind.
        if (const auto& iniciar = Registro<TIniciaSincronizacaoNFe>::atual())
            iniciar(TSessao::get()->CodigoFilial(),
                    TSessao::get()->RetornaDataMovimento().toString(QStringLiteral("dd/MM/yyyy")), 0);
    }
};

}  // namespace

void registrarNFSe()
{
    // The registry receives the addresses of these objects, so they are static and live until the
    // program ends. A repeated call registers the same two objects again.
    static TServicosNFSeEngine servicos;
    Registro<IServicosNFSe>::registrar(&servicos);
    static TSincronizacaoNFSeTroca sincronizacao;
    Registro<ISincronizacaoNF>::registrar(&sincronizacao);
    // Captures nothing and builds a generator for each consult; the generator is destroyed as soon
    // as the call returns.
    Registro<TConsultaSituacaoNFSeNL>::registrar([](TSQLConnection* Conexao, const QString& CodEmpresa, int Lote) {
        FRetornaClasseGeraXMLNFSe(Conexao, CodEmpresa)->GerarXMLConsultaSituacao(Lote);
    });
}
