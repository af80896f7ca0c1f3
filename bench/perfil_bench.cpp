// The tax profiles at the size of a large installation: 2,000 profiles and
// 50,000 linked products. Times the search by description and branch, by
// operation type and by product (limit 100 ms), a profile opened through the
// controller's loads as the tax-profile screen opens it (limit 300 ms), and
// the deletion of one taxation of a profile with 10,000 linked products
// through the controller's save (limit 2 s); then a tax-data partner import
// of 100 products answered with one profile of 27 states by the local fake
// partner (limit 2 s), from an empty profile register each run, with the
// statements one import runs and prepares. Prints the median and the slowest
// of several runs.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target perfil_bench
//   build-bench-release/bench/perfil_bench
#include "banco_novo_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_filial.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "platform/ini_file.h"
#include "registers/taxes/parceiro/api_tributaria_controller.h"
#include "registers/taxes/parceiro/api_tributaria_service.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "support/servidor_http_falso.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

namespace {

// Has to stay above kPerfisGrandes, because gerar spreads the leftover products over kPerfis -
// kPerfisGrandes profiles with a modulus, here 2000 - 3 = 1997.
constexpr int kPerfis = 2000;
constexpr int kProdutos = 50000;
constexpr int kProdutosPorPerfilGrande = 10000;
// Together with kProdutosPorPerfilGrande this fixes the large block: products 1 to 3 * 10000 =
// 30000. That product must not exceed kProdutos, or the last large profiles would come out short.
// The other 20000 products leave about ten for each ordinary profile.
constexpr int kPerfisGrandes = 3;  // one per deletion run
constexpr int kExecucoes = 11;
constexpr double kLimitePesquisaMs = 100;
constexpr double kLimiteAberturaMs = 300;
constexpr double kLimiteExclusaoMs = 2000;

// Used both for the state rows in the database and for the states in the partner's answer. One
// more entry adds a row to each of the 4000 generated taxations, which now have 4000 * 27 = 108000
// rows.
const char* const kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

// Every profile: branch 01 (and 02 for the even ones), operation 001 or 002,
// the default taxation and one by classification, each with the 27 states.
// The first kPerfisGrandes profiles hold kProdutosPorPerfilGrande products
// each; the remaining products go one by one to the others.
void gerar(BancoNovoBench& Banco)
{
    // UPDATE OR INSERT with MATCHING works whether or not the branch row is already there; a plain
    // INSERT would depend on what the new database starts with.
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES "
                                  "('01', 'MATRIZ', 'SP', 'R') MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO) VALUES "
                                  "('02', 'FILIAL', 'RJ', 'R') MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', "
                                  "'5102', 'VENDA', '2', 'S')"));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('002', "
                                  "'5405', 'VENDA ST', '2', 'S')"));
    // The loop runs inside the server, so 50000 rows cost one statement from here. LPAD makes the
    // six-digit codes, 1 becoming 000001, and the link block further down builds the same codes
    // again.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES (LPAD(:I, 6, '0'), 'PRODUTO ' || :I, 'UN'); "
        "I = I + 1; END END")
                       .arg(kProdutos));
    // Taxation ids are I * 10 + K, so profile 7 gets 70 (default, no classification) and 71
    // (classification 0001). They stay unique only while K is below 10. Even profiles get
    // operation 002 and a second branch row, odd ones operation 001, which gives 1000 profiles to
    // each operation.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE T INTEGER; DECLARE K INTEGER; BEGIN "
        "WHILE (I <= %1) DO BEGIN "
        "INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (:I, 1, 'PERFIL ' || :I); "
        "INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (:I, '01'); "
        "IF (MOD(I, 2) = 0) THEN INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (:I, '02'); "
        "INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER, CST, CFOP) VALUES (:I, "
        "IIF(MOD(:I, 2) = 0, '002', '001'), '000', '5102'); "
        "K = 0; WHILE (K < 2) DO BEGIN "
        "T = I * 10 + K; "
        "INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, CODCLASSIFICACAOFISCAL, CSTIPI, CSTPIS, "
        "CSTCOFINS) VALUES (:T, :I, IIF(:K = 0, 1, 0), IIF(:K = 0, '', '0001'), '50', '01', '01'); "
        "K = K + 1; END "
        "I = I + 1; END END")
                       .arg(kPerfis));
    // The 27 states of every taxation, one statement per state.
    for (const char* uf : kEstados)
        Banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO_UF (ID_PERFILIMPOSTO, "
                                      "ID_PERFILIMPOSTO_TRIBUTACAO, UF, CST, CFOP, ALIQICMS, BASEICMS) SELECT "
                                      "ID_PERFILIMPOSTO, ID, '%1', '000', '5102', 18, 100 FROM PERFILIMPOSTO_TRIBUTACAO")
                           .arg(QLatin1String(uf)));
    // Up to product 30000 the profile is (I - 1) / 10000 + 1, so 10000 goes to profile 1 and 10001
    // to profile 2. After that it is 4 + MOD(I, 1997), which stays within 4 to 2000: product 40000
    // leaves 60 and goes to profile 64. Each arg call fills the lowest marker still open, so the
    // calls must keep the order of %1 to %5.
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (IIF(:I <= %2, CAST(FLOOR((:I - 1) / %3) AS INTEGER) + 1, "
        "%4 + MOD(:I, %5)), LPAD(:I, 6, '0')); "
        "I = I + 1; END END")
                       .arg(kProdutos)
                       .arg(kPerfisGrandes * kProdutosPorPerfilGrande)
                       .arg(kProdutosPorPerfilGrande)
                       .arg(kPerfisGrandes + 1)
                       .arg(kPerfis - kPerfisGrandes));
    // Firebird does not refresh an index's selectivity as rows are inserted. Without this the
    // optimizer would plan the searches with figures from before the 50000 links existed.
    Banco.executar(QStringLiteral("SET STATISTICS INDEX PERFILIMPOSTO_ITENS_IDX1"));
}

// The profile as the tax-profile screen opens it.
std::unique_ptr<TPerfilimposto> abrir(int Id)
{
    TPerfilImpostoController* c = TPerfilImpostoController::getInstancia();
    auto perfil = c->RetornaPerfil(Id);
    perfil->SetFiliais(c->RetornaFiliais(Id));
    perfil->SetOperacoes(c->RetornaOperacoes(Id));
    auto tributacoes = c->RetornaTributacoes(Id);
    // State rows are asked for once per taxation, so a generated profile with two taxations makes
    // two calls of 27 rows. This has to happen before the list is moved into the profile below,
    // since the local variable must not be used after that.
    for (TPerfilimposto_tributacao* t : tributacoes->Itens())
        t->SetTributacoesUF(c->RetornaTributacoesUF(Id, t->GetId()));
    perfil->SetTributacoes(std::move(tributacoes));
    // The answer is dropped on purpose: the call is here so that its cost counts in the opening
    // time.
    c->ExisteItemVinculado(Id);
    return perfil;
}

// Gives back 1 for a missed limit and 0 otherwise, so that main can add the results up into its
// exit code.
int informar(const char* Nome, const Tempos& T, double Limite)
{
    std::printf("%s:\n  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   comandos %.0f\n", Nome, T.mediana,
                T.pior, Limite, T.comandos);
    // Only the median is judged, and a median equal to the limit passes. The slowest run is
    // printed but cannot fail the benchmark, so one disturbed run does no harm.
    return T.mediana > Limite ? 1 : 0;
}



constexpr int kProdutosImportados = 100;
constexpr int kExecucoesImportacao = 5;
constexpr double kLimiteImportacaoMs = 2000;

// Pads to six digits, 7 becoming 000007. The products inserted, the codes sent and the codes in
// the fake answer all come from here, so they match by construction.
QString codigoImportado(int i)
{
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// One profile for every product, one state row per state.
QByteArray resposta(int Produtos = kProdutosImportados)
{
    // Lists products 1 to Produtos, the same leading codes that the import asks for, so a shorter
    // request can be given an answer of its own length.
    QStringList produtos;
    for (int i = 1; i <= Produtos; ++i)
        produtos << QStringLiteral(R"({"codInterno":"S","codProduto":"%1"})").arg(codigoImportado(i));
    QStringList estados;
    for (const char* uf : kEstados)
        estados << QStringLiteral(R"({"uf":"%1","cst":"00","csosn":"102","cfop":"5102","aliqIcms":"18",)"
                                  R"("baseIcms":"100","aliqIcmsSt":"0","baseIcmsSt":"0","mvaIcmsSt":"0","aliqFcp":"2"})")
                       .arg(QLatin1String(uf));
    // Both lists go in through one arg call with two values, which replaces the markers in a
    // single pass; text inside the first list is therefore not searched for markers.
    return QStringLiteral(R"({"perfis":[{"codigo":"1","descricao":"Geral","uf":"SP","produtos":[%1],)"
                          R"("tributacoes":{"aliqIpi":"0","cstIpi":"53","aliqPis":"1.65","aliqCofins":"7.6",)"
                          R"("cstCofins":"01","ncm":"73181500","cest":"0100100","nri":"101"},"tributacoesUF":[%2]}],)"
                          R"("produtosSemRetorno":[],)"
                          R"("cabecalho":{"amb":1,"mensagem":"","prodEnv":100,"prodRet":100,"prodNaoRet":0}})")
        .arg(produtos.join(u','), estados.join(u','))
        .toUtf8();
}


// The partner import, on a database of its own; 1 when it failed or passed
// its limit.
int importacaoParceiro()
{
    BancoNovoBench banco(QStringLiteral("perfil_parceiro_bench.fdb"));
    ServidorHttpFalso parceiro;
    // The answer is set before the first import; the scaling runs further down replace it with
    // shorter ones.
    parceiro.definirPadrao({200, resposta(), {{"Content-Type", "application/json"}}});
    // The path depends on MOVANTA_HOME. If the variable were empty, the file would be looked for
    // relative to the current directory.
    TIniFile ini(QDir(qEnvironmentVariable("MOVANTA_HOME")).filePath(QStringLiteral("MovantaInstalacao.ini")));
    ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("ChaveAPITributaria"),
                    QStringLiteral("ChaveDaBancadaDoPerfil/"));

    // Stores the fake server's address as the partner URL, so the server has to exist before this
    // row is written.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                  "VALUES ('APITRIBUTARIA_URL', 'S', '%1') MATCHING (ID_DESCRICAO)")
                       .arg(parceiro.endereco()));
    banco.executar(QStringLiteral(
        "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO, CGC, FILIALATIVA) "
        "VALUES ('01', 'SP', 'S', '11222333000181', 'S') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("INSERT INTO PARCEIROTRIBUTARIO (CODEMPRESA, CODIGO_PARCEIRO_TRIBUTARIO, CODOPER) "
                                  "VALUES ('01', 1, '001')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, NOP) VALUES ('001', 'VENDA', '5102/6102')"));
    // Kept in ascending order, because the scaling runs take the first n codes and expect them to
    // be the ones resposta(n) lists.
    QStringList codigos;
    for (int i = 1; i <= kProdutosImportados; ++i) {
        codigos << codigoImportado(i);
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', 'PRODUTO %1')").arg(codigoImportado(i)));
        banco.executar(
            QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('%1', '01', '0000')").arg(codigoImportado(i)));
    }
    // The session is set up only after the rows of branch 01 are in the database.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSessao::getInstancia()->DefineColecaoFiliais();
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));

    TJSONDestinatario destinatario;
    destinatario.ufs = {QStringLiteral("SP")};
    destinatario.caracTrib = 1;
    // Set from inside the timed calls and looked at once at the end, so a failed import does not
    // cut the measurement short.
    bool falhou = false;
    // Clears the dependent tables first and PERFILIMPOSTO last, so no row is left pointing at a
    // deleted profile. It is handed to medir as the preparation, so that each import creates its
    // profile anew instead of meeting the one from the run before.
    const auto limpar = [&] {
        for (const char* t : {"PERFILIMPOSTO_ITENS", "PERFILIMPOSTO_TRIBUTACAO_UF", "PERFILIMPOSTO_TRIBUTACAO",
                              "PERFILIMPOSTO_OPERACAO", "PERFILIMPOSTO_FILIAL", "PERFILIMPOSTO"})
            banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    };
    const auto importar = [&] {
        // A new result object for each import, so that a success from an earlier run cannot hide a
        // later failure.
        TConsultaPerfilImpostoRetorno r;
        TAPITributariaController::get()->PConsultaPerfilImposto(destinatario, codigos, QStringLiteral("001"), false,
                                                                {}, {}, false, true, r);
        if (!r.Sucesso)
            falhou = true;
    };
    const Tempos t = medir(kExecucoesImportacao, limpar, importar);
    // Counts what the last import left behind, so it must come before the scaling runs, which
    // clear these tables again. Comparing with exactly 100 catches an import that reports success
    // but links too few products, and one that links some twice.
    const int vinculos = db::PrimeiroValor(&banco.cn, QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS")).toInt();
    if (vinculos != kProdutosImportados)
        falhou = true;
    std::printf("importação do parceiro: %d produtos x %d estados, %d execuções:\n", kProdutosImportados,
                static_cast<int>(std::size(kEstados)), kExecucoesImportacao);
    std::printf("  mediana %8.1f ms   pior %8.1f ms   cpu %8.1f ms   (limite %.0f ms)\n", t.mediana, t.pior, t.cpu,
                kLimiteImportacaoMs);
    std::printf("  comandos por importação: %.0f, preparados: %.0f\n", t.comandos, t.preparos);
    // The statements of an import grow with its products, not faster.
    for (const int n : {25, 50}) {
        // The answer is cut to the same n products as the request; with the full one the import
        // would be handed products it never asked for.
        parceiro.definirPadrao({200, resposta(n), {{"Content-Type", "application/json"}}});
        const QStringList parte = codigos.mid(0, n);
        const Tempos tp = medir(3, limpar, [&] {
            TConsultaPerfilImpostoRetorno r;
            TAPITributariaController::get()->PConsultaPerfilImposto(destinatario, parte, QStringLiteral("001"), false,
                                                                    {}, {}, false, true, r);
            if (!r.Sucesso)
                falhou = true;
        });
        // A steady or falling figure per product means the growth is at most linear. With 50 fixed
        // statements and 2 per product, for example, 25 products would show 4.0 and 100 would show
        // 2.5. These figures are only printed, not held to a limit.
        std::printf("  %3d produtos: %6.0f comandos (%.1f por produto)\n", n, tp.comandos, tp.comandos / n);
    }
    std::printf("  %3d produtos: %6.0f comandos (%.1f por produto)\n", kProdutosImportados, t.comandos,
                t.comandos / kProdutosImportados);
    if (falhou)
        std::printf("  FALHA: a importação não vinculou os produtos\n");
    // The shared objects are destroyed here, while the database and the fake server, both locals
    // of this function, are still alive.
    TAPITributariaController::destruirInstancia();
    TAPITributariaService::destruirInstancia();
    // The condition covers both parts: a failed import or a median over the limit gives 1. A
    // failure in the scaling runs counts too, but their times do not.
    return falhou || t.mediana > kLimiteImportacaoMs ? 1 : 0;
}


}  // namespace

// The exit code is the number of failed checks, so 0 means that the limits were kept and the
// import worked. With the argument parceiro only the import runs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The partner's import runs in a process of its own, on its own database
    // and its own shared objects.
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("parceiro"))
        return importacaoParceiro();
    BancoNovoBench banco(QStringLiteral("perfil_bench.fdb"));
    int falhas = 0;
    try {
        gerar(banco);
        // Made after the data is generated, and given a name so that it lives until the end of the
        // try block; an unnamed temporary would be gone before the first search.
        const LoginBench login;
        TPerfilImpostoController* c = TPerfilImpostoController::getInstancia();
        int achados = 0;
        falhas += informar("pesquisa por descrição e filial",
                           medir(kExecucoes, [] {}, [&] {
                               // The generated data has 111 descriptions that start with this
                               // text: 19, 190 to 199 and 1900 to 1999. All belong to branch 01,
                               // so the branch filter does not reduce them.
                               achados = c->Pesquisar(QStringLiteral("PERFIL 19"), QStringLiteral("01"), {}, {}, {},
                                                      {})->Count();
                           }),
                           kLimitePesquisaMs);
        std::printf("  %d perfis\n", achados);
        falhas += informar("pesquisa por tipo de operação",
                           medir(kExecucoes, [] {}, [&] {
                               // Operation 002 belongs to the even profiles, 1000 of the 2000,
                               // which makes this the search with the largest result.
                               achados = c->Pesquisar({}, {}, QStringLiteral("002"), {}, {}, {})->Count();
                           }),
                           kLimitePesquisaMs);
        std::printf("  %d perfis\n", achados);
        falhas += informar("pesquisa por produto",
                           medir(kExecucoes, [] {}, [&] {
                               // Product 040000 lies past the large block and is linked to profile
                               // 64 alone. The result may be null here, which is counted as no
                               // profiles.
                               auto r = c->Pesquisar({}, {}, {}, QStringLiteral("040000"), {}, {});
                               achados = r ? r->Count() : 0;
                           }),
                           kLimitePesquisaMs);
        std::printf("  %d perfis\n", achados);
        // Opens profile 10, an ordinary one with about ten products. The 54 lines are its two
        // taxations times 27 states. The profile is dropped inside the timed call, so freeing it
        // counts as well.
        falhas += informar("perfil aberto pelo controlador (54 linhas por estado)",
                           medir(kExecucoes, [] {}, [&] { abrir(kPerfisGrandes + 7); }), kLimiteAberturaMs);

        // One run per large profile: its classification taxation deleted.
        int proximo = 1;
        // Declared outside the two lambdas because the preparation fills them and the timed save
        // reads them.
        std::unique_ptr<TPerfilimposto> perfil;
        auto restantes = std::make_unique<TColPerfilimposto_tributacao>();
        falhas += informar(
            "exclusão de uma tributação de um perfil com 10.000 produtos",
            medir(
                kPerfisGrandes,
                [&] {
                    // Moves on to profiles 1, 2 and 3 in turn, since a deletion can be measured
                    // only once per profile. Loading it here keeps the opening out of the
                    // deletion's time.
                    perfil = abrir(proximo++);
                    restantes = std::make_unique<TColPerfilimposto_tributacao>();
                    // Copies only the default taxation. The classification one stays in the
                    // profile but is missing from restantes, and that difference is the deletion
                    // the save has to carry out.
                    for (const TPerfilimposto_tributacao* t : perfil->GetTributacoes()->Itens())
                        if (t->GetPadrao())
                            restantes->Adiciona(new TPerfilimposto_tributacao(*t));
                },
                [&] {
                    c->GravarPerfilImposto(*perfil, *perfil->GetFiliais(), *perfil->GetOperacoes(), *restantes);
                }),
            kLimiteExclusaoMs);
    } catch (const std::exception& e) {
        // A carriage return would send the terminal back to the start of the line and overwrite
        // the message, so it becomes a space. Returning here also skips the partner import.
        std::printf("o benchmark parou: %s\n", qPrintable(MensagemDe(e).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        return 1;
    }
    // The child process writes to the same output, so what is still buffered here has to go out
    // first or the results would appear out of order.
    std::fflush(stdout);
    // Any exit code other than 0 counts as one failure, including the negative ones Qt gives when
    // the child crashes or cannot be started.
    falhas += QProcess::execute(QCoreApplication::applicationFilePath(), {QStringLiteral("parceiro")}) != 0 ? 1 : 0;
    return falhas;
}
