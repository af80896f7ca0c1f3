// The NFS-e engine's steps: the LOTENFSE rows of a 50-RPS batch written
// (and written again, as a resend rewrites them), a batch consultation
// answer with 50 NFS-e read through the binding, a 50-RPS ABRASF 2.04 batch
// built and validated against the published schema, and the standard
// city's: a generator created, a 50-RPS batch built, signed by the signer
// stand-in (51 runs), validated and stored, one RPS issued end to end
// against the fake city of the tests, and a 50-RPS ABRASF 2.04 batch built,
// signed (one run), validated and stored. Prints
// the median and the slowest of several runs against each limit, and the
// statements a run sends.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target nfse_bench
//   build-bench-release/bench/nfse_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "nfse/binding/carregar_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse_bh.h"
#include "nfse/engine/generator/gera_xml_nfse_nl.h"
#include "nfse/engine/common/sincronizacao_nfse.h"
#include "core/funcoes/registro.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "support/autoridade_nfe_falsa.h"
#include "support/dados_publicos.h"
#include "support/esquemas_nfse.h"

#include <QFile>

#include <QCoreApplication>
#include <cstdio>

namespace {

// Takes one database through three setups: the plain one for the batch rows, a standard city, and
// an ABRASF 2.04 city before and after it. Each setup is made of the branch's PARANFSE row and the
// program folder named by MOVANTA_HOME, so the order of the steps matters: a generator created
// after a change works under the new setup. Steps that can throw print the message and clear a
// flag, and main turns the flags into the exit code at the end.
constexpr int kRPS = 50;
// An odd number, so the median is a real middle run, the fourth of seven. The steps that sign a
// whole batch use three runs instead.
constexpr int kExecucoes = 7;

// The slowest run must stay strictly below the limit to print "ok". "OVER" is only printed and
// does not change the exit code. The statement counts are those of the last run, not averages.
void relatarNFSe(const char* Nome, const Tempos& t, double LimiteMs)
{
    std::printf("%-40s median %7.1f ms  slowest %7.1f ms  %3.0f statements, %3.0f prepared  (limit %.0f ms) %s\n", Nome,
                t.mediana, t.pior, t.comandos, t.preparos, LimiteMs, t.pior < LimiteMs ? "ok" : "OVER");
}

// Entry i gets NFS-e number 201500000000000 + i and RPS number i, so the numbers are all
// different. With Quantas = 0 the list element is still there, but empty.
QString respostaComNFSe(int Quantas)
{
    QString itens;
    for (int i = 1; i <= Quantas; ++i)
        itens += QStringLiteral("<CompNfse><Nfse><InfNfse><Numero>%1</Numero><IdentificacaoRps><Numero>%2</Numero>"
                                "<Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><Servico><Valores>"
                                "<ValorServicos>1000.00</ValorServicos><Aliquota>0.05</Aliquota></Valores>"
                                "<CodigoMunicipio>3106200</CodigoMunicipio></Servico></InfNfse></Nfse></CompNfse>")
                     .arg(201500000000000LL + i)
                     .arg(i);
    return QStringLiteral("<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse>%1"
                          "</ListaNfse></ConsultarLoteRpsResposta>")
        .arg(itens);
}

// The synchronisation queue is not what is timed.
class SincronizacaoBench final : public ISincronizacaoNF {
public:
    // Both operations do nothing, so the steps timed below pay for no queue work.
    void AdicionaFilaSincronizacao(TSQLConnection*, const TDocumentoSincronizacaoNF&) override {}
    void IniciaSincronizacao() override {}
};

// The RPS are alike except for the number, which also gives the note number: 5001 becomes RPS
// '5001' of note '00005001'. The caller owns the result and moves it into a generator.
std::unique_ptr<TObjRPS> rpsPadraoBench(int Numero)
{
    auto r = std::make_unique<TObjRPS>();
    r->CodCliente = QStringLiteral("00000001");
    r->NumNF = QString::number(Numero).rightJustified(8, QLatin1Char('0'));
    r->SerieNF = QStringLiteral("A");
    r->SetNumeroRPS(QString::number(Numero));
    r->SetSerieRPS(QStringLiteral("NF"));
    r->SetTipoRPS(QStringLiteral("1"));
    r->SetDataEmissao(QStringLiteral("2026-03-10T10:20:30"));
    r->SetStatusRPS(QStringLiteral("1"));
    r->SetValorServicos(QStringLiteral("1000.00"));
    r->SetBaseCalculo(QStringLiteral("1000.00"));
    r->SetAliquota(QStringLiteral("0.05"));
    r->SetIssRetido(QStringLiteral("2"));
    r->SetItemListaServico(QStringLiteral("01.07"));
    r->SetCodigoTributacaoMunicipio(QStringLiteral("010701"));
    r->SetDiscriminacao(QStringLiteral("CONSERTO"));
    // The service, the provider and the client are all in the municipality whose code main stores
    // in CIDADES for the branch's city.
    r->SetCodigoMunicipioServico(QStringLiteral("2408102"));
    r->SetCodigoMunicipioPrestador(QStringLiteral("2408102"));
    r->SetCNPJTomador(QStringLiteral("11222333000181"));
    r->SetRazaoSocialTomador(QStringLiteral("TOMADORA"));
    r->SetEnderecoTomador(QStringLiteral("RUA A"));
    r->SetNumeroTomador(QStringLiteral("1"));
    r->SetBairroTomador(QStringLiteral("CENTRO"));
    r->SetCodigoMunicipioTomador(QStringLiteral("2408102"));
    r->SetUFTomador(QStringLiteral("RN"));
    r->SetCEPTomador(QStringLiteral("59000000"));
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("NFSE_BENCH.FDB"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));

    TClassGeraXMLNFSe gerador(&banco.cn, QStringLiteral("01"));
    for (int i = 1; i <= kRPS; ++i) {
        // Only the identifying fields are filled, since these RPS are used for writing the batch
        // rows and no XML is built from them.
        auto rps = std::make_unique<TObjRPS>();
        rps->SetNumeroRPS(QString::number(i));
        rps->SetSerieRPS(QStringLiteral("A"));
        rps->SetTipoRPS(QStringLiteral("1"));
        rps->CodCliente = QStringLiteral("00000001");
        rps->NumNF = QString::number(i).rightJustified(8, QLatin1Char('0'));
        rps->SerieNF = QStringLiteral("A");
        gerador.AdicionaRPS(std::move(rps));
    }
    // A reference into the generator, which therefore has to outlive both measurements. The rows
    // are expected in the first batch.
    TObjLoteRPS& lote = gerador.Lotes().Lote(0);
    // Raised before use, so the seven runs write batches 1001 to 1007. The new number is set in
    // the untimed step and makes each run write rows for a batch not stored before.
    int numero = 1000;
    relatarNFSe("50 LOTENFSE rows of a new batch",
                medir(
                    kExecucoes, [&] { lote.SetNumeroLote(QString::number(++numero)); },
                    [&] { gerador.GravaLoteNFSe(lote); }),
                200);
    // The number is not raised here, so batch 1007, the last one written above, is written again
    // on every run.
    relatarNFSe("the same 50 rows written again", medir(kExecucoes, [] {}, [&] { gerador.GravaLoteNFSe(lote); }), 200);

    const QString resposta = respostaComNFSe(kRPS);
    // Adds up over all runs and is checked at the end: 50 entries read in each of 7 runs must give
    // 350.
    int lidas = 0;
    relatarNFSe("answer with 50 NFS-e bound and read", medir(kExecucoes, [] {}, [&] {
                    // The parsing is inside the timed part, so the figure covers both the binding
                    // and the walk through the list.
                    auto r = nfse::nfsexsdNL::LoadConsultarLoteRpsRespostaFromXML(resposta);
                    auto lista = r->Get_ListaNfse()->Get_CompNfse();
                    for (int i = 0; i < lista->Count(); ++i)
                        lidas += lista->Get_Item(i)->Get_Nfse()->Get_InfNfse()->Get_Numero().isEmpty() ? 0 : 1;
                }),
                50);

    // The installed schemas beside the program, from the published ones.
    esquemasNFSe::instalaEsquemasV204(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
    // MATCHING makes the statement update the row with that key if there is one and insert it
    // otherwise, so it does not depend on what the new database already holds.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES "
                                  "('99001', 'NATAL', 'RN', '2408102') MATCHING (CODCIDADE)"));
    // Ties the branch to city '99001' above, and so to the municipality code the RPS carry.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '12345678000195', INSCMUNICIPAL = '998877', "
                                  "INDEXIGIBILIDADEISS = '1', CODCIDADE = '99001' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, PREFEITURA, REGIMEESPECIALTRIBUTACAO) "
                                  "VALUES ('01', 5, '6') MATCHING (CODEMPRESA)"));
    // The session was opened before the branch row changed; a new one keeps none of the old one's
    // state.
    TSessao::destruirInstancia();
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    bool valido = true;
    relatarNFSe("50-RPS ABRASF 2.04 batch built, validated", medir(kExecucoes, [] {}, [&] {
                    // Created anew in each run, so its construction is part of the time and the
                    // batch never holds more than the 50 RPS of this run.
                    TClassGeraXMLNFSeNL nl(&banco.cn, QStringLiteral("01"));
                    for (int i = 1; i <= kRPS; ++i)
                        nl.AdicionaRPS(rpsPadraoBench(i));
                    try {
                        // The unsigned step passes true; the two signed batch steps below pass
                        // false.
                        nl.FGerarValidarXmlNfse(true);
                    } catch (const std::exception& e) {
                        std::printf("%s\n", qPrintable(MensagemDe(e)));
                        // A failed run does not stop the others, but its time still enters the
                        // figures. The flag is what shows that they cannot be used.
                        valido = false;
                    }
                }),
                2000);

    // The standard city: the signer stand-in beside the program, the
    // workstation's certificate, the fake city and its schemas, in a program
    // folder of its own (the compiled schemas are kept per folder).
    const QString homeAnterior = qEnvironmentVariable("MOVANTA_HOME");
    const QString homeCidade = QDir(homeAnterior).filePath(QStringLiteral("cidade"));
    QDir().mkpath(homeCidade);
    // Set before the calls below that build paths from the program folder, so that the
    // certificate, the signer and the schemas go to the city's own folder.
    qputenv("MOVANTA_HOME", homeCidade.toLocal8Bit());
    const QString pastaXsdCidade = FDiretorioExecutavel() + QStringLiteral("nfse_xsd/");
    AutoridadeNFeFalsa cidade(FDiretorioExecutavel() + QStringLiteral("autoridade"));
    QDir().mkpath(FDiretorioExecutavel() + QStringLiteral("Certificados"));
    // The order counts: the copy and the link are tried only when the fake city is ready.
    // QFile::copy and QFile::link do not overwrite, so a file left in the folder by an earlier run
    // also ends here.
    if (!cidade.valido() || !QFile::copy(cidade.clientePfx(), FDiretorioExecutavel() + QStringLiteral("Certificados/loja.pfx"))
        || !QFile::link(QStringLiteral(MOVANTA_ASSINADOR_NFSE), FAssinadorNFSe())) {
        std::printf("the fake city or the signer stand-in is not available\n");
        return 1;
    }
    qputenv("MOVANTA_SENHA_CERTIFICADO", AutoridadeNFeFalsa::senhaPfx().toUtf8());
    qputenv("MOVANTA_AUTORIDADES", cidade.pastaAutoridades().toUtf8());
    esquemasNFSe::instalaEsquemasCidade(pastaXsdCidade);
    // Turns the same PARANFSE row from the ABRASF 2.04 city to the standard one and points its
    // address at the fake city, so that the issue step talks to it.
    banco.executar(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = 0, TIPOAMBIENTE = '2', NATUREZAOPERACAO = '50', "
                                  "OPTANTESIMPLES = '2', EXIBIRJANELACERTIFICADO = 'N', URLWSHOMOLOGACAO = '")
                   + cidade.urlNFSe() + QStringLiteral("' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, LOG, CERTIFICADOA3) VALUES ('01', 'N', "
                                  "'N') MATCHING (CODEMPRESA)"));
    // The row is stored under the serial number the session reports for this machine, and the
    // certificate is named in an INI-like text, with a section line and a key line.
    banco.executar(QStringLiteral("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO) VALUES ('01', '")
                   + TSessao::get()->RetornaSerialHD() + QStringLiteral("', '[NFe]\r\nnomeCertificado=")
                   + AutoridadeNFeFalsa::nomeCliente() + QStringLiteral("')"));
    // Dropped after the certificate's row and the environment are in place, so that the next use
    // starts from them and not from an earlier instance.
    TCertificadoDigitalBO::destruirInstancia();
    SincronizacaoBench sincronizacao;
    // The registry gets the address of a local object, so the registration has to be withdrawn
    // before main returns.
    Registro<ISincronizacaoNF>::registrar(&sincronizacao);

    // The body is only the declaration: the time is that of creating the generator and destroying
    // it.
    relatarNFSe("standard generator created", medir(kExecucoes, [] {}, [&] {
                    TClassGeraXMLNFSeBH g(&banco.cn, QStringLiteral("01"));
                }),
                50);
    // Shared by the three steps that follow, so no RPS number comes back: the signed batches take
    // 5001 to 5150, the seven single issues 5151 to 5157 and the last batches 5158 to 5307.
    int rpsNumero = 5000;
    bool assinado = true;
    // Three runs, as each costs 51 runs of the signer: 153 in all for this line.
    relatarNFSe("50-RPS standard batch signed (51 runs)", medir(3, [] {}, [&] {
                    TClassGeraXMLNFSeBH g(&banco.cn, QStringLiteral("01"));
                    for (int i = 0; i < kRPS; ++i)
                        g.AdicionaRPS(rpsPadraoBench(++rpsNumero));
                    try {
                        g.FGerarValidarXmlNfse(false);
                    } catch (const std::exception& e) {
                        std::printf("%s\n", qPrintable(MensagemDe(e)));
                        assinado = false;
                    }
                }),
                3000);
    bool emitido = true;
    relatarNFSe("one RPS issued end to end", medir(kExecucoes, [] {}, [&] {
                    TClassGeraXMLNFSeBH g(&banco.cn, QStringLiteral("01"));
                    g.AdicionaRPS(rpsPadraoBench(++rpsNumero));
                    try {
                        // Goes further than the batch step above, which stops at the stored batch:
                        // here the RPS also goes to the fake city and its answer is handled.
                        g.ProcessarEmissao();
                    } catch (const std::exception& e) {
                        std::printf("%s\n", qPrintable(MensagemDe(e)));
                        emitido = false;
                    }
                }),
                2000);

    // The ABRASF 2.04 city: its published schemas in a program folder of its
    // own (a schema list is compiled once per folder), with the signer and
    // the certificate beside it.
    qputenv("MOVANTA_HOME", QDir(homeAnterior).filePath(QStringLiteral("cidade204")).toLocal8Bit());
    // Creates the new program folder along with the certificate folder in it, and has to come
    // before the copy below.
    QDir().mkpath(FDiretorioExecutavel() + QStringLiteral("Certificados"));
    esquemasNFSe::instalaEsquemasV204(FDiretorioExecutavel() + QStringLiteral("nfse_xsd"));
    // The certificate and the signer are looked for beside the program, so the new folder needs
    // its own, taken from the same fake city.
    if (!QFile::copy(cidade.clientePfx(), FDiretorioExecutavel() + QStringLiteral("Certificados/loja.pfx"))
        || !QFile::link(QStringLiteral(MOVANTA_ASSINADOR_NFSE), FAssinadorNFSe())) {
        std::printf("the signer stand-in is not available for the ABRASF 2.04 city\n");
        return 1;
    }
    // Only the city changes back; the other settings of the row stay as the standard city's step
    // left them.
    banco.executar(QStringLiteral("UPDATE PARANFSE SET PREFEITURA = 5 WHERE CODEMPRESA = '01'"));
    bool assinadoNL = true;
    relatarNFSe("50-RPS ABRASF 2.04 batch built, signed, validated", medir(3, [] {}, [&] {
                    TClassGeraXMLNFSeNL nl(&banco.cn, QStringLiteral("01"));
                    for (int i = 0; i < kRPS; ++i)
                        nl.AdicionaRPS(rpsPadraoBench(++rpsNumero));
                    try {
                        nl.FGerarValidarXmlNfse(false);
                    } catch (const std::exception& e) {
                        std::printf("%s\n", qPrintable(MensagemDe(e)));
                        assinadoNL = false;
                    }
                }),
                2000);

    // The registry must not keep the address of the local object once main has returned.
    Registro<ISincronizacaoNF>::registrar(nullptr);
    qunsetenv("MOVANTA_SENHA_CERTIFICADO");
    qunsetenv("MOVANTA_AUTORIDADES");
    TCertificadoDigitalBO::destruirInstancia();
    // Done last, after the certificate instance that was used under the city folders is gone.
    qputenv("MOVANTA_HOME", homeAnterior.toLocal8Bit());
    // The answer must have been read in full on each run and no generator step may have thrown.
    // The time limits play no part, so a run with "OVER" lines can still return 0.
    return lidas == kRPS * kExecucoes && valido && assinado && emitido && assinadoNL ? 0 : 1;
}
