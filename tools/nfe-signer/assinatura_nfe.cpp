#include "assinatura_nfe.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <xmlsec/base64.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keys.h>
#include <xmlsec/templates.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmlsec.h>
#include <xmlsec/xmltree.h>

namespace assinaturaNFe {

namespace {
const xmlChar* x(const char* Texto)
{
    return reinterpret_cast<const xmlChar*>(Texto);
}
}  // namespace

std::string assinarGrupo(xmlDocPtr Documento, xmlNodePtr Grupo, const std::string& Uri, xmlSecKeyPtr Chave,
                         xmlNodePtr Apos)
{
    xmlNodePtr assinatura =
        xmlSecTmplSignatureCreate(Documento, xmlSecTransformInclC14NId, xmlSecTransformRsaSha1Id, nullptr);
    if (!assinatura)
        return "Falha ao criar a assinatura.";
    xmlAddNextSibling(Apos ? Apos : Grupo, assinatura);
    xmlNodePtr ref =
        xmlSecTmplSignatureAddReference(assinatura, xmlSecTransformSha1Id, nullptr, x(Uri.c_str()), nullptr);
    if (!ref || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformEnvelopedId)
        || !xmlSecTmplReferenceAddTransform(ref, xmlSecTransformInclC14NId))
        return "Falha ao criar a referência da assinatura.";
    xmlNodePtr dadosX509 = xmlSecTmplKeyInfoAddX509Data(xmlSecTmplSignatureEnsureKeyInfo(assinatura, nullptr));
    if (!dadosX509 || !xmlSecTmplX509DataAddCertificate(dadosX509))
        return "Falha ao criar os dados do certificado.";
    xmlSecDSigCtxPtr ctx = xmlSecDSigCtxCreate(nullptr);
    // The caller's key signs; it is handed back before the context goes,
    // which would free it.
    ctx->signKey = Chave;
    const int r = xmlSecDSigCtxSign(ctx, assinatura);
    ctx->signKey = nullptr;
    xmlSecDSigCtxDestroy(ctx);
    if (r < 0)
        return std::string("Falha ao assinar o grupo ") + reinterpret_cast<const char*>(Grupo->name) + ".";
    return {};
}

bool iniciar()
{
    xmlInitParser();
    if (xmlSecInit() < 0 || xmlSecCryptoAppInit(nullptr) < 0 || xmlSecCryptoInit() < 0)
        return false;
    // The NF-e wants the signature on one line: no line feeds between its
    // elements and no breaks in the base64 values (the library wants a
    // positive line size; one no value reaches).
    xmlSecSetDefaultLineFeed(x(""));
    xmlSecBase64SetDefaultLineSize(1 << 24);
    return true;
}

void encerrar()
{
    xmlSecCryptoShutdown();
    xmlSecCryptoAppShutdown();
    xmlSecShutdown();
}

}  // namespace assinaturaNFe
