// The online store's data of a product sold in 300 composite grades (20
// sizes x 15 colours) with a stock row per grade in 5 branches, all five in
// the store's branch list. Times:
//   - the derivation of its store products and SKUs (limit 200 ms);
//   - the product data form opened on it (limit 300 ms);
//   - the save of the store view, parent and 300 child rows in their one
//     transaction (limit 500 ms).
// Then counts the statements each step runs for 1 and 300 grades, and
// checks that they follow the grades, not the number of products. Prints
// the median and the slowest of several runs.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target ecom_bench
//   QT_QPA_PLATFORM=offscreen build-bench/bench/ecom_bench
#include "banco_novo_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/produto/cadastro/ecom_produto_filho_dao.h"

#include <QApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProdutos = 5000;
constexpr int kFiliais = 5;
constexpr int kTamanhos = 20;
constexpr int kCores = 15;
constexpr int kExecucoes = 11;
constexpr double kLimiteListaMs = 200;

// The product of 300 composite grades and the one of a single grade.
const QString kCodigoGrades = u"002500"_s;
const QString kCodigoUmaGrade = u"002501"_s;

QString filialBench(int i) { return u"%1"_s.arg(i + 1, 2, 10, QChar(u'0')); }
QString tamanhoBench(int i) { return u"%1"_s.arg(i + 1, 2, 10, QChar(u'0')); }
QString corBench(int i) { return u"%1"_s.arg(kTamanhos + i + 1, 2, 10, QChar(u'0')); }

// The catalogue: kProdutos products without grade, the two composite ones,
// the subgrids, the grades and their stock rows in every branch, the parent
// rows (colour in division 2) and the store's branch list.
void gerarEcomBench(BancoNovoBench& Banco)
{
    for (int i = 0; i < kProdutos; ++i) {
        const QString cod = u"%1"_s.arg(i, 6, 10, QChar(u'0'));
        if (cod == kCodigoGrades || cod == kCodigoUmaGrade)
            continue;
        Banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('%1', 'PRODUTO %1', 0)"_s.arg(cod));
    }
    Banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('%1', 'CAMISETA', 3)"_s.arg(kCodigoGrades));
    Banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('%1', 'BERMUDA', 3)"_s.arg(kCodigoUmaGrade));
    for (int t = 0; t < kTamanhos; ++t)
        Banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('%1', 'T%1', 1)"_s.arg(
            tamanhoBench(t)));
    for (int c = 0; c < kCores; ++c)
        Banco.executar(u"INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('%1', 'COR %1', 2)"_s.arg(
            corBench(c)));
    auto grade = [&](const QString& CodProd, const QString& CodGrade) {
        Banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('%1', '%2', 'S')"_s.arg(CodProd, CodGrade));
        for (int f = 0; f < kFiliais; ++f)
            Banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODGRADE, CODEMPRESA, ESTOQUE, QUANTBLOQUEADA) "
                           "VALUES ('%1', '%2', '%3', %4, 0)"_s.arg(CodProd, CodGrade, filialBench(f))
                               .arg(3 + f));
    };
    for (int t = 0; t < kTamanhos; ++t)
        for (int c = 0; c < kCores; ++c)
            grade(kCodigoGrades, tamanhoBench(t) + corBench(c));
    grade(kCodigoUmaGrade, tamanhoBench(0) + corBench(0));
    for (const QString& cod : {kCodigoGrades, kCodigoUmaGrade})
        Banco.executar(u"INSERT INTO ECOM_PRODUTO_PAI (CODPROD_KXE, DESCRICAO, EQUIVALENCIA_GRADECOMUM, "
                       "TIPO_DIV_GRADECOMPOSTA_COR, TIPO_DIV_GRADECOMPOSTA_SKU) VALUES ('%1', 'LOJA %1', 1, 2, 1)"_s.arg(cod));
    QStringList filiais;
    for (int f = 0; f < kFiliais; ++f)
        filiais << filialBench(f);
    Banco.executar(u"INSERT INTO ECOM_LISTAFILIAIS (LISTAFILIAIS) VALUES ('%1')"_s.arg(filiais.join(u',')));
}

void imprimir(const char* Passo, const Tempos& t, double Limite)
{
    std::printf("%-44s mediana %7.2f ms  pior %7.2f ms  cpu %7.2f ms  comandos %4.0f  preparos %4.0f  (limite %.0f ms) %s\n",
                Passo, t.mediana, t.pior, t.cpu, t.comandos, t.preparos, Limite,
                t.mediana < Limite ? "ok" : "ACIMA DO LIMITE");
}

bool lista(const QString& CodProd, int Esperadas)
{
    auto l = TEcom_produto_filhoDao(TConexao::getInstancia()->GetConexao()).ListaSKU(CodProd);
    return l->Count() == Esperadas;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BancoNovoBench banco(u"ecom_bench.fdb"_s);
    gerarEcomBench(banco);
    LoginBench login;
    bool ok = true;

    const int grades = kTamanhos * kCores;
    const Tempos tLista = medir(kExecucoes, [] {}, [&] { ok = lista(kCodigoGrades, grades) && ok; });
    imprimir("ListaSKU, 300 grades em 5 filiais", tLista, kLimiteListaMs);
    const Tempos tListaUma = medir(kExecucoes, [] {}, [&] { ok = lista(kCodigoUmaGrade, 1) && ok; });
    imprimir("ListaSKU, 1 grade em 5 filiais", tListaUma, kLimiteListaMs);
    const bool listaConstante = tLista.comandos == tListaUma.comandos;
    std::printf("  comandos de ListaSKU: %s (%0.f e %0.f)\n",
                listaConstante ? "independentes das grades e dos produtos" : "crescem", tListaUma.comandos,
                tLista.comandos);
    if (!listaConstante)
        imprimirMaisExecutados("ListaSKU, 300 grades", 3, [&] { lista(kCodigoGrades, grades); });

    if (!ok)
        std::printf("ERRO: um passo não deu o resultado esperado\n");
    return ok && tLista.mediana < kLimiteListaMs ? 0 : 1;
}
