// Stand-in of the workstation's NFS-e signer program.
//
//   QVD_Assinatura_NFS-e.exe assina <element> "<file>" "<file>"
//   QVD_Assinatura_NFS-e.exe <verb> "<url>" "<header>" "<request>" "<answer>"
//   QVD_Assinatura_NFS-e.exe --version
//
// assina signs every element of that name carrying an Id (InfRps, LoteRps,
// InfPedidoCancelamento) with an enveloped XML signature right after it
// (after its Pedido for InfPedidoCancelamento, as the layout places it); an
// element of that name without Id (EnviarLoteRpsEnvio, Pedido of the
// version 2.04 layout) through its first child carrying one, the signature
// inside it right after that child, or, as the root of a document without
// Id attributes (an RPS of the MOC layout), as the whole document, the
// signature its last child; and
// writes the document, as one line without XML declaration, over the file
// named last (the engine names the same file twice: signed in place).
//
// The web-service verbs post the header and request documents to the
// city's address over TLS with the workstation's certificate as client
// certificate (the server's from an authority of the authorities folder, as
// for the NF-e stand-in), in a SOAP 1.2 envelope whose operation the verb
// names, and write the city's answer document (outputXML of the answer) to
// the answer file, moved into place once complete:
//   enviarps GerarNfse, envialoterps RecepcionarLoteRps, consultalote
//   ConsultarLoteRps, consultasituacao ConsultarSituacaoLoteRps,
//   consultasituacaoNFSE_NL ConsultarNfsePorRps, cancela CancelarNfse;
//   enviocompleto signs the InfRps (the InfDeclaracaoPrestacaoServico of
//   the version 2.04 layout) and the LoteRps of the batch first (and
//   sends a GerarNfseEnvio to GerarNfse, any other to RecepcionarLoteRps) and
//   keeps it as <request without .xml>.assinado-rps.assinado-lote.xml,
//   cancelamentocompleto signs InfPedidoCancelamento and keeps it as
//   <request without .xml>.assinado.xml, then both send what they signed
//   (a layout without those elements, such as São Paulo's, as it is).
// When the city does not answer, no answer file is written and the console
// says why, without the error markers: the engine tries again.
//
// Settings: section [NFe] of "QVD_NFSe.ini" in the program folder:
// nomeCertificado (the certificate's subject name), timeOut (ms). The key
// respostaA3 makes the program answer as a smart-card signer would fail:
// "cancelado" (PIN prompt cancelled), "ausente" (no certificate), "falha"
// (signature failed); nothing is signed or sent then. The certificate is a
// PKCS#12 file of the certificate folder; its password comes from the
// environment's MOVANTA_SENHA_CERTIFICADO only. Other failures print
// "Erro Fatal", the reason on the next line and "Erro Simplificado: " with
// the reason, and end with exit code 1.

#include "assinador_comum.h"
#include "assinatura_nfe.h"
#include "transmissao_nfe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/keys.h>
#include <xmlsec/xmlsec.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace assinadorComum;

namespace {

constexpr const char* kVersaoAssinadorNFSe = "1.0.0";
constexpr const char* kNamespaceServicoNFSe = "http://ws.nfse.movanta.local";

// The city did not answer: the caller retries, so no error marker.
struct SemResposta : std::runtime_error {
    using std::runtime_error::runtime_error;
};

fs::path configuracaoNFSe()
{
    return pastaPrograma() / "QVD_NFSe.ini";
}

struct DocumentoNFSe {
    xmlDocPtr doc = nullptr;
    ~DocumentoNFSe() { xmlFreeDoc(doc); }
};

struct ChaveNFSe {
    xmlSecKeyPtr chave = nullptr;
    ~ChaveNFSe()
    {
        if (chave)
            xmlSecKeyDestroy(chave);
    }
};

// The elements of that name, depth first.
void juntaElementos(xmlNodePtr No, const std::string& Nome, std::vector<xmlNodePtr>& Lista)
{
    for (xmlNodePtr n = No; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (Nome == reinterpret_cast<const char*>(n->name))
            Lista.push_back(n);
        juntaElementos(n->children, Nome, Lista);
    }
}

bool temId(xmlNodePtr No) { return xmlHasProp(No, reinterpret_cast<const xmlChar*>("Id")) != nullptr; }

// The first child element carrying an Id.
xmlNodePtr filhoComId(xmlNodePtr No)
{
    for (xmlNodePtr n = No->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && temId(n))
            return n;
    return nullptr;
}

// Signs the elements of each name, in the order given, and answers the
// document's text; with Exige the last name must be found.
std::string assinaElementos(const fs::path& Entrada, const std::vector<std::string>& Nomes, bool Exige)
{
    const std::string nome = valorIni(linhasDe(configuracaoNFSe()), "nomeCertificado");
    ChaveNFSe chave;
    chave.chave = chaveDe(nome);
    DocumentoNFSe d;
    d.doc = lerDocumento(Entrada);
    for (const std::string& n : Nomes) {
        std::vector<xmlNodePtr> elementos;
        juntaElementos(xmlDocGetRootElement(d.doc), n, elementos);
        int assinados = 0;
        for (xmlNodePtr e : elementos) {
            if (temId(e)) {
                // The version 1 layout keeps a cancellation's signature
                // beside its request, after Pedido; every other one right
                // after the signed element.
                assinarElemento(d.doc, e, chave.chave,
                                n == "InfPedidoCancelamento" && e->parent ? e->parent : nullptr);
                ++assinados;
            } else if (xmlNodePtr filho = filhoComId(e)) {
                // An element without Id (a request's root, a Pedido) is
                // signed through its child that carries one, the signature
                // inside it right after that child.
                assinarElemento(d.doc, filho, chave.chave);
                ++assinados;
            } else if (xmlNodePtr ultimo = xmlGetLastChild(e); ultimo && e == xmlDocGetRootElement(d.doc)) {
                // A document without Id attributes (the MOC layout's RPS):
                // the whole document, the signature as its root's last child.
                const std::string falha = assinaturaNFe::assinarGrupo(d.doc, e, "", chave.chave, ultimo);
                if (!falha.empty())
                    throw Falha(falha);
                ++assinados;
            }
        }
        if (assinados == 0 && Exige && &n == &Nomes.back())
            throw Falha("Elemento " + n + " com Id não encontrado no arquivo.");
    }
    return textoDe(d.doc);
}

const char* operacaoDe(const std::string& Verbo)
{
    static const std::pair<const char*, const char*> operacoes[] = {
        {"enviarps", "GerarNfse"},
        {"envialoterps", "RecepcionarLoteRps"},
        {"enviocompleto", "RecepcionarLoteRps"},
        {"consultalote", "ConsultarLoteRps"},
        {"consultasituacao", "ConsultarSituacaoLoteRps"},
        {"consultasituacaoNFSE_NL", "ConsultarNfsePorRps"},
        {"cancela", "CancelarNfse"},
        {"cancelamentocompleto", "CancelarNfse"},
    };
    for (const auto& [verbo, operacao] : operacoes)
        if (Verbo == verbo)
            return operacao;
    return nullptr;
}

std::string emCData(const std::string& Texto)
{
    std::string t = transmissaoNFe::textoSemDeclaracao(Texto);
    // "]]>" cannot stand inside one section: it is split over two.
    for (size_t p = t.find("]]>"); p != std::string::npos; p = t.find("]]>", p + 15))
        t.replace(p, 3, "]]]]><![CDATA[>");
    return "<![CDATA[" + t + "]]>";
}

std::string envelopeNFSe(const std::string& Operacao, const std::string& Cabecalho, const std::string& Dados)
{
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope "
                       "xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\"><soap12:Body><")
           + Operacao + "Request xmlns=\"" + kNamespaceServicoNFSe + "\"><nfseCabecMsg>" + emCData(Cabecalho)
           + "</nfseCabecMsg><nfseDadosMsg>" + emCData(Dados) + "</nfseDadosMsg></" + Operacao
           + "Request></soap12:Body></soap12:Envelope>";
}

xmlNodePtr elementoNFSe(xmlNodePtr No, const char* Nome)
{
    for (xmlNodePtr n = No; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE)
            continue;
        if (std::string(reinterpret_cast<const char*>(n->name)) == Nome)
            return n;
        if (xmlNodePtr achado = elementoNFSe(n->children, Nome))
            return achado;
    }
    return nullptr;
}

// The text of outputXML in a SOAP answer; a fault or another status throws.
std::string saidaDoEnvelope(int Status, const std::string& Corpo)
{
    DocumentoNFSe d;
    bool comDoctype = false;
    d.doc = lerXmlSemDoctype(Corpo, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING, comDoctype);
    if (!d.doc)
        throw SemResposta("Resposta do web service ilegível (HTTP " + std::to_string(Status) + ").");
    xmlNodePtr raiz = xmlDocGetRootElement(d.doc);
    if (xmlNodePtr falha = elementoNFSe(raiz, "Fault")) {
        xmlNodePtr texto = elementoNFSe(falha->children, "Text");
        xmlChar* t = xmlNodeGetContent(texto ? texto : falha);
        const std::string motivo = t ? reinterpret_cast<const char*>(t) : "";
        xmlFree(t);
        throw Falha("Falha SOAP: " + motivo);
    }
    xmlNodePtr saida = elementoNFSe(raiz, "outputXML");
    if (Status != 200 || !saida)
        throw SemResposta("Resposta do web service sem retorno (HTTP " + std::to_string(Status) + ").");
    xmlChar* t = xmlNodeGetContent(saida);
    const std::string texto = t ? reinterpret_cast<const char*>(t) : "";
    xmlFree(t);
    return texto;
}

std::string trocaExtensao(const fs::path& Arquivo, const std::string& Nova)
{
    std::string s = Arquivo.string();
    const auto p = s.find(".xml");
    return p == std::string::npos ? s + Nova : s.replace(p, 4, Nova);
}

void transmiteNFSe(const std::string& Verbo, const std::string& Url, const fs::path& Cabecalho,
                   const fs::path& Requisicao, const fs::path& Resposta)
{
    const std::vector<std::string> ini = linhasDe(configuracaoNFSe());
    std::string dados;
    if (Verbo == "enviocompleto") {
        dados = assinaElementos(Requisicao, {"InfRps", "InfDeclaracaoPrestacaoServico", "LoteRps"}, false);
        gravarNoLugar(trocaExtensao(Requisicao, ".assinado-rps.assinado-lote.xml"), dados);
    } else if (Verbo == "cancelamentocompleto") {
        dados = assinaElementos(Requisicao, {"InfPedidoCancelamento"}, false);
        gravarNoLugar(trocaExtensao(Requisicao, ".assinado.xml"), dados);
    } else {
        dados = lerArquivo(Requisicao);
    }
    transmissaoNFe::Pedido p;
    p.url = Url;
    p.certificado = certificadoDe(valorIni(ini, "nomeCertificado")).arquivo;
    p.senha = senhaCertificado();
    p.autoridades = pastaAutoridades();
    if (const int tempo = std::atoi(valorIni(ini, "timeOut").c_str()); tempo > 0)
        p.tempoLimiteMs = tempo;
    // A batch signed here goes where its root says: a small one is issued
    // at once.
    const char* operacao = Verbo == "enviocompleto" && dados.find("<GerarNfseEnvio") != std::string::npos
                               ? "GerarNfse"
                               : operacaoDe(Verbo);
    std::string corpo;
    int status = 0;
    try {
        corpo = transmissaoNFe::postar(p,
                                       std::string("application/soap+xml; charset=utf-8; action=\"")
                                           + kNamespaceServicoNFSe + "/" + operacao + "\"",
                                       envelopeNFSe(operacao, lerArquivo(Cabecalho), dados), status);
    } catch (const transmissaoNFe::Falha& e) {
        throw SemResposta(e.what());
    }
    gravarNoLugar(Resposta, saidaDoEnvelope(status, corpo));
}

// The failures a smart-card signer reports, by the settings' switch; empty
// when the switch is off.
std::string respostaA3()
{
    const std::string modo = valorIni(linhasDe(configuracaoNFSe()), "respostaA3");
    if (modo == "cancelado")
        return "The operation was canceled by the user.";
    if (modo == "ausente")
        return "Certificado digital nao encontrado.";
    if (modo == "falha")
        return "Falha na etapa de assinatura do documento.";
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string verbo = argc > 1 ? argv[1] : "";
        if (verbo == "--version") {
            std::cout << kVersaoAssinadorNFSe << std::endl;
            return 0;
        }
        const bool assinatura = verbo == "assina";
        if (!assinatura && !operacaoDe(verbo))
            throw Falha("Comando desconhecido: " + verbo);
        if (const std::string a3 = respostaA3(); !a3.empty()) {
            std::cout << "Erro Fatal\n" << a3 << std::endl;
            return 1;
        }
        if (assinatura) {
            if (argc != 5)
                throw Falha("Uso: assina <elemento> <arquivo> <arquivo assinado>");
            Xmlsec xmlsec;
            gravarNoLugar(argv[4], assinaElementos(argv[3], {argv[2]}, true));
            std::cout << "Arquivo assinado: " << argv[4] << std::endl;
        } else {
            if (argc != 6)
                throw Falha("Uso: " + verbo + " <url> <cabeçalho> <arquivo> <arquivo de retorno>");
            Xmlsec xmlsec;
            transmiteNFSe(verbo, argv[2], argv[3], argv[4], argv[5]);
            std::cout << "Retorno gravado: " << argv[5] << std::endl;
        }
        return 0;
    } catch (const SemResposta& e) {
        std::cout << "Sem comunicação com o web service: " << e.what() << std::endl;
        return 1;
    } catch (const std::exception& e) {
        std::cout << "Erro Fatal\n" << e.what() << "\nErro Simplificado: " << e.what() << std::endl;
        return 1;
    }
}
