#include "nfe/registro_nfe.h"

#include "core/db/sql_query.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "core/conexao/conexao.h"
#include "nfe/danfe/danfe_envio_nfe.h"
#include "nfe/danfe/danfe_previa.h"
#include "nfe/exchange/troca_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/envio_nfe_bo.h"
#include "nfe/sync/thread_sincronizacao_nfe.h"

namespace {

class TPercentualDevolvidoNFe : public IPercentualDevolvido {
public:
    double RetornaPercentualDevolvido(const QString& CodEmpresa, const QString& DoctoOrigem, const QString& CodGrade,
                                      const QString& CodProd, double Quantidade) override
    {
        return TClassGerarXmlNfe::FPercentualDevolvido(CodEmpresa, DoctoOrigem, CodGrade, CodProd, Quantidade);
    }
};

class TDanfePreviaNFe : public IDanfePreviaNF {
public:
    void VisualizarDanfe(TVendaNF& Venda) override
    {
        TDanfePreviaBO::VisualizarDanfe(TConexao::get()->GetConexao(), Venda);
    }
};

}  // namespace

void registrarNfe()
{
    registrarComunicacaoNFe();
    // The issuer's returns take the returned share of the origin invoice.
    static TPercentualDevolvidoNFe percentual;
    Registro<IPercentualDevolvido>::registrar(&percentual);

    // The issuer's NF-e send, in the status window of the screens.
    static TEnvioNFeServico envio;
    Registro<IEnvioNFe>::registrar(&envio);

    // The send form's DANFE step: print, PDF and the customer's e-mail.
    static TDanfeEnvioNFe danfe;
    Registro<IDanfeEnvioNFe>::registrar(&danfe);

    // The issuing form's preview of the DANFE before the transmission.
    static TDanfePreviaNFe previa;
    Registro<IDanfePreviaNF>::registrar(&previa);

    // Each transmission starts the background synchronisation once.
    Registro<TIniciaSincronizacaoNFe>::registrar([](const QString& CodEmpresa, const QString& DataMov, int Modo) {
        FThreadTransmissaoNFeWSQVD()->IniciarSincronizacao(CodEmpresa, DataMov, Modo);
    });

    // The older billing keeps the unsigned XML of a transfer's invoices.
    Registro<TXmlNFeNaoAssinado>::registrar([](TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& NumNF, const QString& Serie, const QString& Pasta) {
        QString chave, resultado;
        TSQLQuery cabecalho(Conexao);
        TClassGerarXmlNfe::FMontaXMLNFe(Conexao, cabecalho, CodEmpresa, NumNF, Serie, QStringLiteral("1"), Pasta, false,
                                        chave, resultado);
        return resultado;
    });

    // The entry form asks for the register gaps of an NF-e before issuing.
    Registro<TValidacaoCadastrosNFe>::registrar(
        [](TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente) {
            QString mensagens;
            return TClassGerarXmlNfe::FValidaCadastrosNFe(Conexao, CodEmpresa, mensagens, {}, {}, CodCliente);
        });
}
