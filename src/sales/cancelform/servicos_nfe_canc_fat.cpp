/*
 * Connects the billing-cancellation screen's NF-e interface to the static routines of the
 * exchange. A single object without fields is published in Registro, and its overrides forward
 * their arguments, so no state is kept between calls. Where a routine hands text back through a
 * parameter, the override either returns that text or drops it.
 */
#include "sales/cancelform/servicos_nfe_canc_fat.h"

#include "core/funcoes/registro.h"
#include "nfe/exchange/contingencia_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "sales/cancelform/motor_canc_fat.h"

namespace {

class TServicosNFeCancFatTroca : public IServicosNFeCancFat {
public:
    bool FNotaEmContingenciaSVC(TSQLConnection* Conexao, const QString& NumNf, const QString& CodEmpresa,
                                const QString& Serie) override
    {
        return TClassGerarXmlNfe::FNotaEmContingenciaSVC(Conexao, NumNf, CodEmpresa, Serie);
    }
    void DesligaContingenciaSVC() override { TEnviarNFEContigenciaSVC::DesligarSVC(); }
    QString FConsultaStatusServico(TSQLConnection* Conexao, const QString& Marca, const QString& Url,
                                   const QString& CodEmpresa) override
    {
        // Needed only to fill the routine's message parameter; whatever it holds afterwards is
        // dropped, and the screen gets just the returned value.
        QString mensagem;
        return TClassGerarXmlNfe::FConsultaStatusServico(Conexao, Marca, mensagem, Url, CodEmpresa);
    }
    // PARANFEWS through the parameters of the program's connection, the
    // one the screen works on.
    QString PRetornaURLWebService(const QString& UFWS, const QString& TipoWs, const QString& TipoAmb,
                                  const QString& VersaoXML) override
    {
        return TClassGerarXmlNfe::FRetornaURLWebService(nullptr, UFWS, TipoWs, TipoAmb, VersaoXML);
    }
    QString FSerieCodificada(const QString& Serie) override { return TClassGerarXmlNfe::FSerieCodificada(Serie); }
    QString PResumoCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Serie,
                                const QString& NumNf) override
    {
        // PResumoCancelamento delivers its text through this argument.
        QString texto;
        TClassGerarXmlNfe::PResumoCancelamento(Conexao, CodEmpresa, texto, Serie, NumNf);
        return texto;
    }
};

}  // namespace

void registrarServicosNFeCancFat()
{
    // Static because Registro is given its address: the object must outlive the registration call.
    static TServicosNFeCancFatTroca servicos;
    Registro<IServicosNFeCancFat>::registrar(&servicos);
}
