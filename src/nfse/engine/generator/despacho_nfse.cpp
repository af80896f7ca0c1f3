/*
 * Maps a branch's city-hall code to the XML generator that serves it and to its issuing path,
 * component or engine. FRetornaClasseGeraXMLNFSe reads the code, lets FEscolheGeradorNFSe decide,
 * and builds the chosen class with its flag set. The decision reads no database itself, because
 * the one parameter it may need comes through a callback.
 */
#include "nfse/engine/generator/despacho_nfse.h"

#include "nfse/engine/generator/gera_xml_nfse_cidades.h"
#include "nfse/engine/generator/gera_xml_nfse_cmp.h"
#include "nfse/engine/generator/gera_xml_nfse_nl.h"
#include "nfse/engine/generator/gera_xml_nfse_sp.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"

TEscolhaGeradorNFSe FEscolheGeradorNFSe(int Prefeitura, const std::function<QString()>& IntegG2KA)
{
    const auto integrado = [&] { return IntegG2KA() == QLatin1String("S"); };
    switch (Prefeitura) {
    case 0:
    case 4:
        return integrado() ? TEscolhaGeradorNFSe{TCidadeNFSe::MOC, false} : TEscolhaGeradorNFSe{TCidadeNFSe::BH, true};
    case 1:
        return integrado() ? TEscolhaGeradorNFSe{TCidadeNFSe::SP, false} : TEscolhaGeradorNFSe{TCidadeNFSe::BH, true};
    case 3:
        return {TCidadeNFSe::CMP, false};
    case 5:
        return {TCidadeNFSe::NL, false};
    default:
        // Code 7 gives BH with the component; codes 2 and 50 give BH without it.
        return {TCidadeNFSe::BH, (Prefeitura >= 6 && Prefeitura <= 49) || Prefeitura == 999};
    }
}

int FRetornaCodigoPrefeitura(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa);
    return parametros ? parametros->GetPrefeitura() : 0;
}

std::unique_ptr<TClassGeraXMLNFSe> FRetornaClasseGeraXMLNFSe(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const TEscolhaGeradorNFSe escolha =
        FEscolheGeradorNFSe(FRetornaCodigoPrefeitura(Conexao, CodEmpresa), [] {
            // Taken from the logged branch, while the city-hall code comes from CodEmpresa, so the
            // two can belong to different branches.
            const std::shared_ptr<const TParanfse> logada = TParametrosBO::get()->RetornaParanfse();
            return logada ? logada->GetIntegg2ka() : QString();
        });
    std::unique_ptr<TClassGeraXMLNFSe> gerador;
    switch (escolha.Cidade) {
    case TCidadeNFSe::BH:
        gerador = std::make_unique<TClassGeraXMLNFSeBH>(Conexao, CodEmpresa);
        break;
    case TCidadeNFSe::SP:
        gerador = std::make_unique<TClassGeraXMLNFSeSP>(Conexao, CodEmpresa);
        break;
    case TCidadeNFSe::CMP:
        gerador = std::make_unique<TClassGeraXMLNFSeCMP>(Conexao, CodEmpresa);
        break;
    case TCidadeNFSe::MOC:
        gerador = std::make_unique<TClassGeraXMLNFSeMOC>(Conexao, CodEmpresa);
        break;
    case TCidadeNFSe::NL:
        gerador = std::make_unique<TClassGeraXMLNFSeNL>(Conexao, CodEmpresa);
        break;
    }
    // Each TCidadeNFSe value has a case above, so the pointer is set here; a new value needs its
    // own case, or this line would dereference null.
    gerador->EnvioPorControlador = escolha.Componente;
    return gerador;
}
