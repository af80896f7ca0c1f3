// Stand-in of the workstation's signer program.
//
//   QVD_Assinatura_NF-e.exe assina <group> "<unsigned file>" "<signed file>"
//   QVD_Assinatura_NF-e.exe config
//   QVD_Assinatura_NF-e.exe enviocompleto "<cUF>" "<note number>"
//   QVD_Assinatura_NF-e.exe <verb> "<url>" "<cUF>;<version>" "<request>" "<answer>"
//
// The exchange verbs (envia, resultado, status, consultanota, cartacorrecao,
// inutiliza, epecrecepcao) post the request file in a SOAP 1.2 envelope of
// the verb's service over TLS, with the workstation's certificate as client
// certificate; the server's certificate must come from an authority of the
// authorities folder (the environment's MOVANTA_AUTORIDADES, else
// "Autoridades" in the program folder) and name the URL's host. The
// authority's answer element is written to the answer file as one line of
// UTF-8, moved into place once complete.
//
// assina signs the element of that name (infNFe, infEvento, infInut) by its
// Id with an enveloped XML signature as the NF-e manual asks (inclusive C14N,
// SHA-1, RSA-SHA1, the signer's certificate only) and writes the document as
// one line without XML declaration, moved into place once complete. config
// writes the configuration file "QVD_NFe.ini" of the program folder with the
// name of the workstation's certificate. enviocompleto signs, sends and
// polls the note of that number by itself (see below).
//
// The certificate is a PKCS#12 file of the certificate folder (the
// environment's MOVANTA_CERTIFICADOS, else "Certificados" in the program
// folder) whose subject name is nomeCertificado of the configuration file;
// its password comes from the environment's MOVANTA_SENHA_CERTIFICADO and is
// never written anywhere. A failure prints "Erro Fatal" and, on the next
// line, the reason, and ends with exit code 1.

#include "assinador_comum.h"
#include "assinatura_nfe.h"
#include "transmissao_nfe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/xmlsec.h>

#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace assinadorComum;

fs::path arquivoConfiguracao()
{
    return pastaPrograma() / "QVD_NFe.ini";
}

struct Documento {
    xmlDocPtr doc = nullptr;
    ~Documento() { xmlFreeDoc(doc); }
};

void assina(const std::string& Grupo, const fs::path& Entrada, const fs::path& Saida)
{
    if (Grupo != "infNFe" && Grupo != "infEvento" && Grupo != "infInut")
        throw Falha("Grupo a assinar desconhecido: " + Grupo);
    const std::string nome = valorIni(linhasDe(arquivoConfiguracao()), "nomeCertificado");
    certificadoDe(nome);

    Documento d;
    d.doc = lerDocumento(Entrada);
    xmlNodePtr grupo = grupoComId(xmlDocGetRootElement(d.doc), Grupo);
    if (!grupo)
        throw Falha("Grupo " + Grupo + " com Id não encontrado no arquivo.");
    xmlSecKeyPtr chave = chaveDe(nome);
    try {
        assinarElemento(d.doc, grupo, chave);
    } catch (...) {
        xmlSecKeyDestroy(chave);
        throw;
    }
    xmlSecKeyDestroy(chave);
    gravarNoLugar(Saida, textoDe(d.doc));
}

// Writes nomeCertificado of section [NFe] with the folder's one certificate
// (or keeps a configured one that is there); every other line stays.
void config()
{
    const fs::path ini = arquivoConfiguracao();
    std::vector<std::string> linhas = linhasDe(ini);
    const auto lista = certificados();
    const std::string atual = valorIni(linhas, "nomeCertificado");
    std::string nome;
    for (const Certificado& c : lista)
        if (c.nome == atual)
            nome = atual;
    if (nome.empty()) {
        if (lista.size() != 1)
            throw Falha(lista.empty() ? "Nenhum certificado encontrado." : "Mais de um certificado encontrado.");
        nome = lista.front().nome;
    }
    bool naSecao = false, temSecao = false, escrito = false;
    std::vector<std::string> saida;
    for (const std::string& l : linhas) {
        const std::string a = aparar(l);
        if (!a.empty() && a.front() == '[') {
            if (naSecao && !escrito) {
                saida.push_back("nomeCertificado=" + nome);
                escrito = true;
            }
            naSecao = a == "[NFe]";
            temSecao = temSecao || naSecao;
        } else if (naSecao && aparar(a.substr(0, a.find('='))) == "nomeCertificado") {
            saida.push_back("nomeCertificado=" + nome);
            escrito = true;
            continue;
        }
        saida.push_back(l);
    }
    if (!temSecao)
        saida.insert(saida.begin(), "[NFe]");
    if (!escrito) {
        auto pos = saida.begin();
        while (pos != saida.end() && aparar(*pos) != "[NFe]")
            ++pos;
        saida.insert(pos == saida.end() ? pos : pos + 1, "nomeCertificado=" + nome);
    }
    const fs::path temporario = ini.string() + ".tmp";
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        for (const std::string& l : saida)
            f << l << "\r\n";
        if (!f.flush())
            throw Falha("Não foi possível gravar o arquivo " + ini.string());
    }
    fs::rename(temporario, ini);
}

void transmite(const std::string& Verbo, const std::string& Url, const std::string& Cabecalho,
               const fs::path& Requisicao, const fs::path& Resposta)
{
    const std::string texto = lerArquivo(Requisicao);
    const std::vector<std::string> ini = linhasDe(arquivoConfiguracao());
    transmissaoNFe::Pedido p;
    p.verbo = Verbo;
    p.url = Url;
    p.cabecalho = Cabecalho;
    p.certificado = certificadoDe(valorIni(ini, "nomeCertificado")).arquivo;
    p.senha = senhaCertificado();
    p.autoridades = pastaAutoridades();
    try {
        gravarNoLugar(Resposta, transmissaoNFe::transmitir(p, texto));
    } catch (const transmissaoNFe::Falha& e) {
        throw Falha(e.what());
    }
}

// The text of the first element of that name; empty when there is none.
std::string valorTag(const std::string& Texto, const std::string& Tag)
{
    const std::string abre = "<" + Tag + ">";
    const auto inicio = Texto.find(abre);
    if (inicio == std::string::npos)
        return {};
    const auto fim = Texto.find("</" + Tag + ">", inicio);
    return fim == std::string::npos ? std::string() : Texto.substr(inicio + abre.size(), fim - inicio - abre.size());
}

// The complete send of a note signed with the card (here the workstation's
// software key): the unsigned note of the NF-e folder signed, the service
// status asked, the lot sent and, when it is not synchronous, its result
// polled; every request and answer left in the folder under the names the
// NF-e routines read, the last answer also as ProcA3<number>. retorno_a3.txt says how it ended: its first line the
// code (0 processed, 2 refused by the authority, 3 no exchange, 5 still in
// process), its second the reason; soap_log.txt traces each exchange.
void enviocompleto(const std::string& CodigoUF, const std::string& Nota)
{
    const std::vector<std::string> ini = linhasDe(arquivoConfiguracao());
    std::string pasta = valorIni(ini, "pastaNFE");
    for (char& c : pasta)
        if (c == '\\')
            c = '/';
    if (pasta.empty())
        throw Falha("Pasta da NF-e não configurada (pastaNFE).");
    const fs::path d(pasta);
    const std::string ambiente = valorIni(ini, "TipoAmbiente");
    std::string portal = valorIni(ini, "PortalFiscal");
    if (portal.empty())
        portal = "http://www.portalfiscal.inf.br/nfe";

    const fs::path naoAssinada = d / ("XML_NFE" + Nota + ".XML");
    const fs::path assinada = d / ("NFE_ASSINADA" + Nota + ".XML");
    if (fs::exists(naoAssinada)) {
        try {
            Xmlsec xmlsec;
            assina("infNFe", naoAssinada, assinada);
        } catch (const std::exception& e) {
            throw Falha(std::string("Falha na etapa de assinatura: ") + e.what());
        }
    } else if (!fs::exists(assinada)) {
        throw Falha("Arquivo " + naoAssinada.string() + " não encontrado.");
    }
    const std::string nota = transmissaoNFe::textoSemDeclaracao(lerArquivo(assinada));

    std::string trilha, ultimaResposta;
    const auto terminar = [&](const std::string& Codigo, const std::string& Motivo) {
        trilha += "retorno " + Codigo + ": " + Motivo + "\r\n";
        gravarNoLugar(d / ("ProcA3" + Nota), ultimaResposta);
        gravarNoLugar(d / "soap_log.txt", trilha);
        gravarNoLugar(d / "retorno_a3.txt", Codigo + "\r\n" + Motivo + "\r\n");
        std::cout << Codigo << ' ' << Motivo << std::endl;
    };
    // One exchange: the request kept as Pedido, the answer as Resposta;
    // false (the send ended with code 3) when there was none.
    const auto trocar = [&](const std::string& Verbo, const std::string& Chave, const std::string& Versao,
                            const std::string& Texto, const std::string& Pedido, const std::string& Resposta,
                            std::string& Retorno) {
        gravarNoLugar(d / Pedido, Texto);
        transmissaoNFe::Pedido p;
        p.verbo = Verbo;
        p.url = valorIni(ini, Chave);
        p.cabecalho = CodigoUF + ";" + Versao;
        p.certificado = certificadoDe(valorIni(ini, "nomeCertificado")).arquivo;
        p.senha = senhaCertificado();
        p.autoridades = pastaAutoridades();
        trilha += Verbo + " " + p.url + "\r\n";
        try {
            Retorno = transmissaoNFe::transmitir(p, Texto);
        } catch (const transmissaoNFe::Falha& e) {
            terminar("3", e.what());
            return false;
        }
        gravarNoLugar(d / Resposta, Retorno);
        ultimaResposta = Retorno;
        trilha += "cStat " + valorTag(Retorno, "cStat") + "\r\n";
        return true;
    };
    const auto motivo = [](const std::string& Retorno) {
        return valorTag(Retorno, "cStat") + " - " + valorTag(Retorno, "xMotivo");
    };

    std::string retorno;
    const std::string versaoStatus = valorIni(ini, "StatusVersaoXML");
    if (!trocar("status", "StatusURL", versaoStatus,
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><consStatServ xmlns=\"" + portal + "\" versao=\""
                    + versaoStatus + "\"><tpAmb>" + ambiente + "</tpAmb><cUF>" + CodigoUF
                    + "</cUF><xServ>STATUS</xServ></consStatServ>",
                "ConsSitWs" + Nota + ".xml", "RetSitWs" + Nota + ".xml", retorno))
        return;
    if (const std::string c = valorTag(retorno, "cStat"); c != "107" && c != "113")
        return terminar("3", motivo(retorno));

    std::string lote = valorIni(ini, "NumeroLote");
    if (lote.empty())
        lote = "1";
    lote = std::string(lote.size() < 15 ? 15 - lote.size() : 0, '0') + lote;
    const bool sincrono = valorIni(ini, "EnvioSincrono") == "1";
    const std::string versaoEnvio = valorIni(ini, "EnviaVersaoXML");
    if (!trocar("envia", "EnviaURL", versaoEnvio,
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><enviNFe xmlns=\"" + portal + "\" versao=\""
                    + versaoEnvio + "\"><idLote>" + lote + "</idLote><indSinc>" + (sincrono ? "1" : "0")
                    + "</indSinc>" + nota + "</enviNFe>",
                "XML_LOTE" + Nota + ".XML", "RetEnvio" + Nota + ".xml", retorno))
        return;
    const std::string cStatEnvio = valorTag(retorno, "cStat");
    if (cStatEnvio == "104")
        return terminar("0", "Processado");
    if (cStatEnvio != "103")
        return terminar("2", motivo(retorno));

    const std::string recibo = valorTag(retorno, "nRec");
    const std::string versaoResultado = valorIni(ini, "ResultadoVersaoXML");
    for (int i = 0; i < 10; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        if (!trocar("resultado", "ResultadoURL", versaoResultado,
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><consReciNFe xmlns=\"" + portal + "\" versao=\""
                        + versaoResultado + "\"><tpAmb>" + ambiente + "</tpAmb><nRec>" + recibo
                        + "</nRec></consReciNFe>",
                    "ConsLote" + Nota + ".xml", "RetStatus" + Nota + ".xml", retorno))
            return;
        if (valorTag(retorno, "cStat") != "105")
            break;
    }
    const std::string cStat = valorTag(retorno, "cStat");
    if (cStat == "105")
        terminar("5", "Lote em processamento");
    else if (cStat == "104")
        terminar("0", "Processado");
    else
        terminar("2", motivo(retorno));
}

bool verboDeTransmissao(const std::string& Verbo)
{
    for (const char* v : {"envia", "resultado", "status", "consultanota", "cartacorrecao", "inutiliza", "epecrecepcao"})
        if (Verbo == v)
            return true;
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string verbo = argc > 1 ? argv[1] : "";
        if (verbo == "assina") {
            if (argc != 5)
                throw Falha("Uso: assina <grupo> <arquivo> <arquivo assinado>");
            Xmlsec xmlsec;
            assina(argv[2], argv[3], argv[4]);
        } else if (verboDeTransmissao(verbo)) {
            if (argc != 6)
                throw Falha("Uso: " + verbo + " <url> <cUF;versao> <arquivo> <arquivo de retorno>");
            transmite(verbo, argv[2], argv[3], argv[4], argv[5]);
        } else if (verbo == "enviocompleto") {
            if (argc != 4)
                throw Falha("Uso: enviocompleto <cUF> <número da nota>");
            enviocompleto(argv[2], argv[3]);
        } else if (verbo == "config") {
            config();
        } else {
            throw Falha("Comando desconhecido: " + verbo);
        }
        return 0;
    } catch (const std::exception& e) {
        std::cout << "Erro Fatal\n" << e.what() << std::endl;
        return 1;
    }
}
