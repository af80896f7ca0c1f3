// Tax profiles: a tax-data partner import of 100 products answered with one
// profile of 27 states by the local fake partner (limit 2 s), from an empty
// profile register each run, with the statements one import runs and
// prepares. Prints the median and the slowest of several runs.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target perfil_bench
//   build-bench-release/bench/perfil_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/db/sql_direto.h"
#include "platform/ini_file.h"
#include "registers/taxes/parceiro/api_tributaria_controller.h"
#include "registers/taxes/parceiro/api_tributaria_service.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"
#include "support/servidor_http_falso.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

constexpr int kProdutos = 100;
constexpr int kExecucoes = 5;
constexpr double kLimiteImportacaoMs = 2000;
const char* const kEstados[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                                "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QString codigo(int i)
{
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// One profile for every product, one state row per state.
QByteArray resposta()
{
    QStringList produtos;
    for (int i = 1; i <= kProdutos; ++i)
        produtos << QStringLiteral(R"({"codInterno":"S","codProduto":"%1"})").arg(codigo(i));
    QStringList estados;
    for (const char* uf : kEstados)
        estados << QStringLiteral(R"({"uf":"%1","cst":"00","csosn":"102","cfop":"5102","aliqIcms":"18",)"
                                  R"("baseIcms":"100","aliqIcmsSt":"0","baseIcmsSt":"0","mvaIcmsSt":"0","aliqFcp":"2"})")
                       .arg(QLatin1String(uf));
    return QStringLiteral(R"({"perfis":[{"codigo":"1","descricao":"Geral","uf":"SP","produtos":[%1],)"
                          R"("tributacoes":{"aliqIpi":"0","cstIpi":"53","aliqPis":"1.65","aliqCofins":"7.6",)"
                          R"("cstCofins":"01","ncm":"73181500","cest":"0100100","nri":"101"},"tributacoesUF":[%2]}],)"
                          R"("produtosSemRetorno":[],)"
                          R"("cabecalho":{"amb":1,"mensagem":"","prodEnv":100,"prodRet":100,"prodNaoRet":0}})")
        .arg(produtos.join(u','), estados.join(u','))
        .toUtf8();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("perfil_bench.fdb"));
    ServidorHttpFalso parceiro;
    parceiro.definirPadrao({200, resposta(), {{"Content-Type", "application/json"}}});
    TIniFile ini(QDir(qEnvironmentVariable("MOVANTA_HOME")).filePath(QStringLiteral("MovantaInstalacao.ini")));
    ini.WriteString(QStringLiteral("Instalacao"), QStringLiteral("ChaveAPITributaria"),
                    QStringLiteral("ChaveDaBancadaDoPerfil/"));

    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING) "
                                  "VALUES ('APITRIBUTARIA_URL', 'S', '%1') MATCHING (ID_DESCRICAO)")
                       .arg(parceiro.endereco()));
    banco.executar(QStringLiteral(
        "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO, CGC, FILIALATIVA) "
        "VALUES ('01', 'SP', 'S', '11222333000181', 'S') MATCHING (CODEMPRESA)"));
    banco.executar(QStringLiteral("INSERT INTO PARCEIROTRIBUTARIO (CODEMPRESA, CODIGO_PARCEIRO_TRIBUTARIO, CODOPER) "
                                  "VALUES ('01', 1, '001')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, NOP) VALUES ('001', 'VENDA', '5102/6102')"));
    QStringList codigos;
    for (int i = 1; i <= kProdutos; ++i) {
        codigos << codigo(i);
        banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', 'PRODUTO %1')").arg(codigo(i)));
        banco.executar(
            QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) VALUES ('%1', '01', '0000')").arg(codigo(i)));
    }
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSessao::getInstancia()->DefineColecaoFiliais();
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));

    TJSONDestinatario destinatario;
    destinatario.ufs = {QStringLiteral("SP")};
    destinatario.caracTrib = 1;
    bool falhou = false;
    const auto limpar = [&] {
        for (const char* t : {"PERFILIMPOSTO_ITENS", "PERFILIMPOSTO_TRIBUTACAO_UF", "PERFILIMPOSTO_TRIBUTACAO",
                              "PERFILIMPOSTO_OPERACAO", "PERFILIMPOSTO_FILIAL", "PERFILIMPOSTO"})
            banco.executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    };
    const auto importar = [&] {
        TConsultaPerfilImpostoRetorno r;
        TAPITributariaController::get()->PConsultaPerfilImposto(destinatario, codigos, QStringLiteral("001"), false,
                                                                {}, {}, false, true, r);
        if (!r.Sucesso)
            falhou = true;
    };
    const Tempos t = medir(kExecucoes, limpar, importar);
    const int vinculos = db::PrimeiroValor(&banco.cn, QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS")).toInt();
    if (vinculos != kProdutos)
        falhou = true;
    std::printf("importação do parceiro: %d produtos x %d estados, %d execuções:\n", kProdutos,
                static_cast<int>(std::size(kEstados)), kExecucoes);
    std::printf("  mediana %8.1f ms   pior %8.1f ms   cpu %8.1f ms   (limite %.0f ms)\n", t.mediana, t.pior, t.cpu,
                kLimiteImportacaoMs);
    std::printf("  comandos por importação: %.0f, preparados: %.0f\n", t.comandos, t.preparos);
    if (falhou)
        std::printf("  FALHA: a importação não vinculou os produtos\n");
    TAPITributariaController::destruirInstancia();
    TAPITributariaService::destruirInstancia();
    return falhou || t.mediana > kLimiteImportacaoMs ? 1 : 0;
}
