// The NF-e benchmarks, not run by CI. Prints the median and the slowest of
// several runs of each:
// - the DANFE's reading: an issued NF-e of 41 items loaded with LoadNFe from
//   its file and every value the DANFE prints read through the binding
//   (limit 5 ms);
// - a 50-item document serialised, validated against the published schemas
//   (compiled once) and signed in process; one run of the signer stand-in;
//   the generation of a 100-item invoice on the embedded engine, with its
//   statements per item (MOVANTA_BENCH_SQL=1 lists them).
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target nfe_bench
//   build-bench/bench/nfe_bench

#include "banco_novo_bench.h"
#include "medicao_bench.h"
#include "assinatura_nfe.h"
#include "nfe/binding/carregar_nfe.h"
#include "nfe/binding/leitura_danfe.h"
#include "nfe/binding/nfe_exemplo.h"
#include "nfe/generator/esquema_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/nfe_teste.h"
#include "support/sessao_teste.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/tree.h>
#include <libxml/valid.h>
#include <xmlsec/crypto.h>
#include <xmlsec/keys.h>

#include <cstdio>

namespace {

// Runs four independent measurements in a row, each building its own documents, folder or database
// and printing its own lines. Preparation that would distort a figure, such as writing the input
// file, loading the key or copying a document, stays outside the timed part. Only the first
// measurement decides the exit code; the others report their times and, where there is one, the
// error text or exit code of the last run.
constexpr int kExecucoes = 21;

// True when the median is within the limit.
bool medirCargaELeituraDanfe()
{
    // Passed to the example builder and to the printed line, so that the two agree.
    constexpr int kItens = 41;
    constexpr double kLimiteMs = 5;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("nfe.xml"));
    QFile saida(arquivo);
    saida.open(QIODevice::WriteOnly);
    saida.write(nfeExemplo::nfe({.Itens = kItens}));
    // Closing flushes the document to disk before the first timed run opens it by name.
    saida.close();

    qsizetype campos = 0;
    // The load is inside the timed part, so each run opens and parses the file again. The number
    // of values read is kept from the last run and printed, which shows that the reading found
    // something.
    const Tempos t = medir(kExecucoes, [] {}, [&] { campos = leituraDanfe::lerCampos(nfe::LoadNFe(arquivo)).size(); });
    std::printf("NF-e de %d itens carregada e lida como o DANFE a imprime (%lld campos), %d execuções:\n", kItens,
                static_cast<long long>(campos), kExecucoes);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)\n", t.mediana, t.pior, kLimiteMs);
    // The median is judged, not the slowest run, so a single disturbed run does not fail the
    // benchmark. Exactly 5 ms still passes.
    return t.mediana <= kLimiteMs;
}


const QString kNamespaceBench = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// The test's one-item NF-e with its det repeated up to Itens.
xmlDocPtr nfeComItens(int Itens)
{
    // The caller owns the returned document and frees it with xmlFreeDoc.
    xmlDocPtr d = nfeteste::novaNFe();
    // Takes the root's first child as the group that holds the items, so the document must have no
    // whitespace or comment before it.
    xmlNodePtr inf = xmlDocGetRootElement(d)->children;
    xmlNodePtr det = nullptr;
    // Goes through all children without stopping, so it ends on the last det, and the copies land
    // between it and the groups that follow.
    for (xmlNodePtr n = inf->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "det"))
            det = n;
    // Each copy becomes the node the next one is put after, which keeps the items in rising order.
    // With Itens = 3, item 2 goes after 1 and item 3 after 2; inserting after the first each time
    // would give 1, 3, 2. With Itens = 1 the document is returned unchanged.
    for (int i = 2; i <= Itens; ++i) {
        // The 1 asks for a deep copy, with the attributes and the whole subtree of the item.
        xmlNodePtr copia = xmlDocCopyNode(det, d, 1);
        // Replaces the copied number, as the copy still carries that of the item before it.
        // libxml2 copies the value, so the temporary byte array may go at the end of the
        // statement.
        xmlSetProp(copia, BAD_CAST "nItem", BAD_CAST QByteArray::number(i).constData());
        xmlAddNextSibling(det, copia);
        det = copia;
    }
    return d;
}

// Times signing, serialising and validating as one figure, then the validation alone on the
// document the last run signed. The key and the unsigned base document are made once and shared by
// the runs; each run works on its own copy of the base.
void medirDocumento50ItensSerializadoValidadoAssinado()
{
    QTemporaryDir pasta;
    nfeteste::AssinadorTeste certificado(pasta.path());
    // Without the certificate there is no key to sign with, so this measurement is skipped; the
    // exit code does not change.
    if (!certificado.valido()) {
        std::printf("NF-e 50 itens: certificado de teste não gerado\n");
        return;
    }
    assinaturaNFe::iniciar();
    const QByteArray pfx = QFile::encodeName(pasta.path() + QStringLiteral("/Certificados/loja.pfx"));
    xmlSecKeyPtr chave =
        xmlSecCryptoAppKeyLoad(pfx.constData(), xmlSecKeyDataFormatPkcs12, "senha-de-teste", nullptr, nullptr);
    xmlDocPtr base = nfeComItens(50);
    // The schemas are compiled once for the process, before the timing.
    TEsquemaNFe::ValidarDocumento(base, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespaceBench);
    // Null for the first preparation, where xmlFreeDoc accepts it and does nothing. Afterwards it
    // holds the document of the latest run, which the second measurement needs still alive.
    xmlDocPtr doc = nullptr;
    QString erro;
    int tamanho = 0;
    // With 50 runs the median is the element at index 25, the upper of the two middle ones.
    const Tempos t = medir(
        50,
        [&] {
            xmlFreeDoc(doc);
            // A fresh unsigned copy for each run: signing changes the tree, so signing the same
            // document again would not measure the same work.
            doc = xmlCopyDoc(base, 1);
        },
        [&] {
            xmlNodePtr inf = xmlDocGetRootElement(doc)->children;
            xmlAttrPtr id = xmlHasProp(inf, BAD_CAST "Id");
            // No DTD declares Id as an ID attribute, so it is registered by hand; the signature's
            // "#..." reference is looked up among the registered IDs. The ID table belongs to the
            // document, so each new copy needs this again, and before the signing.
            xmlAddID(nullptr, doc, id->children->content, id);
            // The reference is the group's own Id with "#" in front, so it follows whatever Id the
            // example carries.
            assinaturaNFe::assinarGrupo(doc, inf, "#" + std::string(reinterpret_cast<const char*>(id->children->content)),
                                        chave);
            xmlBufferPtr buf = xmlBufferCreate();
            // Dumps from the root element without indentation, so the size printed has no XML
            // declaration in it. The text itself is dropped: the validation below works on the
            // tree.
            xmlNodeDump(buf, doc, xmlDocGetRootElement(doc), 0, 0);
            tamanho = xmlBufferLength(buf);
            xmlBufferFree(buf);
            // Overwritten by each run, so the verdict printed is that of the last one. An empty
            // text means valid.
            erro = TEsquemaNFe::ValidarDocumento(doc, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(),
                                                 kNamespaceBench);
        });
    std::printf("NF-e 50 itens assinada, serializada (%d bytes) e validada: mediana %7.3f ms, pior %7.3f ms%s\n",
                tamanho, t.mediana, t.pior, erro.isEmpty() ? "" : " (INVÁLIDA)");
    // Where the time goes: the validation of the signed document alone.
    const Tempos validacao = medir(50, [] {}, [&] {
        // The result is not used here, since the same document's verdict is already in erro.
        TEsquemaNFe::ValidarDocumento(doc, nfeteste::pastaEsquemas(), nfeteste::esquemasNFe(), kNamespaceBench);
    });
    std::printf("  dos quais a validação:                     mediana %7.3f ms, pior %7.3f ms\n", validacao.mediana,
                validacao.pior);
    if (!erro.isEmpty())
        std::printf("  %s\n", erro.toUtf8().constData());
    xmlFreeDoc(doc);
    xmlFreeDoc(base);
    // The key serves all 50 signatures, so it is released only after the last of them.
    xmlSecKeyDestroy(chave);
}

// Times one whole run of the signer on a 50-item file, from the arguments to its exit code. Unlike
// the in-process measurement above, each run starts from the file and not from a document in
// memory.
void medirExecucaoAssina()
{
    QTemporaryDir pasta;
    // The signer reads its configuration in the program folder.
    qputenv("MOVANTA_HOME", QFile::encodeName(pasta.path()));
    nfeteste::AssinadorTeste assinador(pasta.path());
    // Leaves without printing, so a missing line in the output means the signer could not be set
    // up.
    if (!assinador.valido())
        return;
    xmlDocPtr d = nfeComItens(50);
    QFile f(pasta.path() + QStringLiteral("/XML_NFE1.XML"));
    f.open(QIODevice::WriteOnly);
    f.write(nfeteste::textoDe(d));
    // The file must be complete on disk before the signer is given its path.
    f.close();
    xmlFreeDoc(d);
    int codigo = 0;
    const Tempos t = medir(
        20, [] {},
        [&] {
            // Each run gets the same input and output paths, so a later run may find the output of
            // the one before it. The exit code printed is that of the last run.
            codigo = assinador.executar({QStringLiteral("assina"), QStringLiteral("infNFe"),
                                         pasta.path() + QStringLiteral("/XML_NFE1.XML"),
                                         pasta.path() + QStringLiteral("/NFE_ASSINADA1.XML")});
        });
    std::printf("Uma execução de assina (50 itens):           mediana %7.3f ms, pior %7.3f ms (saída %d)\n",
                t.mediana, t.pior, codigo);
}

// Seeds a new database with one invoice of 100 items and times the generation of its XML. The
// codes in the rows tie them together: the branch and the client point to city '00010', the
// invoice to client '00000001' and operation '001', and the items to the invoice by branch, number
// and series.
void medirMontagemNFe100Itens()
{
    BancoNovoBench banco(QStringLiteral("nfe_bench.fdb"));
    SessaoDeTeste sessao(QStringLiteral("01"));
    banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
                   "VALUES ('00010', 'SAO PAULO', 'SP', '3550308')");
    // An UPDATE, not an INSERT: it relies on the new database already holding branch '01', and
    // without that row it would change nothing and raise no error.
    banco.executar("UPDATE FILIAIS SET CGC = '12345678000195', ESTADO = 'SP', CODCIDADE = '00010', "
                   "RAZAOSOCIAL = 'LOJA TESTE' WHERE CODEMPRESA = '01'");
    banco.executar("INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT, TIPOAMBIENTE, VERSAOAPL, LOG) "
                   "VALUES ('01', '4.00', '2', 'BENCH', 'N')");
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO, CODCIDADE, CGCCPF, CONTRIBUINTEICMS) "
                   "VALUES ('00000001', 'CLIENTE', '1', 'SP', '00010', '11222333000181', 1)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, DEVVENDA) "
                   "VALUES ('001', '5102', 'VENDA', '1', 'N')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, DT_EMISSAO, HORAEMISSAO, CODOPER, "
                   "NOP) VALUES ('01', '000123', '1', '00000001', '2024-05-10', '10:20:30', '001', '5102')");
    // One product per item, under the same code: for i = 7, product '000007' is written and then
    // item 7 that sells it. The item rows repeat the number and series of the header above.
    for (int i = 1; i <= 100; ++i) {
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD) "
                                      "VALUES ('%1', 'PRODUTO %1', 'UN', 'P')")
                           .arg(i, 6, 10, QLatin1Char('0')));
        banco.executar(QStringLiteral("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, ID_ITEM, "
                                      "QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CODTRIBUT, CSTPIS, CSTCOFINS, CFOP) "
                                      "VALUES ('01', '000123', '1', '%1', '0000', %2, 1, 10, 'UN', '000', '01', "
                                      "'01', '5102')")
                           .arg(i, 6, 10, QLatin1Char('0'))
                           .arg(i));
    }
    QTemporaryDir pasta;
    QString chave, resultado;
    const Tempos t = medir(
        10, [] {},
        [&] {
            // A new query object for each run, so that none starts with a header left open by the
            // run before.
            TSQLQuery cabecalho(&banco.cn);
            TClassGerarXmlNfe::FMontaXMLNFe(&banco.cn, cabecalho, QStringLiteral("01"), QStringLiteral("000123"),
                                            QStringLiteral("1"), QStringLiteral("1"), pasta.path(), false, chave,
                                            resultado);
        });
    // Being set is enough, whatever the value, even an empty one. The listing makes one more
    // generation outside the timing, and the error text printed below is then the one from that
    // run.
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("FMontaXMLNFe", 12, [&] {
            TSQLQuery cabecalho(&banco.cn);
            TClassGerarXmlNfe::FMontaXMLNFe(&banco.cn, cabecalho, QStringLiteral("01"), QStringLiteral("000123"),
                                            QStringLiteral("1"), QStringLiteral("1"), pasta.path(), false, chave,
                                            resultado);
        });
    // The statements are those of the last timed run. Dividing by the 100 items spreads the
    // header's statements over them too: 250 statements would print as 2.50 per item.
    std::printf("FMontaXMLNFe, nota de 100 itens:             mediana %7.3f ms, pior %7.3f ms, %.0f comandos "
                "(%.2f por item)%s\n",
                t.mediana, t.pior, t.comandos, t.comandos / 100.0,
                resultado.isEmpty() ? "" : (" - " + resultado.toStdString()).c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool certo = medirCargaELeituraDanfe();
    medirDocumento50ItensSerializadoValidadoAssinado();
    medirExecucaoAssina();
    medirMontagemNFe100Itens();
    // Only the DANFE reading can make the program fail; the other three print their figures and
    // leave the exit code alone.
    return certo ? 0 : 1;
}
