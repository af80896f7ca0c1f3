// The online store's data of a product sold in 300 composite grades (20
// sizes x 15 colours) with a stock row per grade in 5 branches, all five in
// the store's branch list. Times:
//   - the derivation of its store products and SKUs (limit 200 ms);
//   - the product data form opened on it, with a family of 30 SKU
//     products (limit 300 ms);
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
#include "core/screens/frm_basico.h"
#include "model/produto/cadastro/ecom_produto_filho_dao.h"
#include "registers/ecommerce/dados_ecomerce_tela.h"
#include "registers/ecommerce/screens/cad_produto_ecom.h"
#include "registers/ecommerce/screens/frm_dados_ecomerce.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProdutos = 5000;
constexpr int kFiliais = 5;
constexpr int kTamanhos = 20;
constexpr int kCores = 15;
constexpr int kExecucoes = 11;
constexpr double kLimiteListaMs = 200;
constexpr double kLimiteAberturaMs = 300;
constexpr double kLimiteGravacaoMs = 500;
// The SKU products of the 300-grade product's family in the data form.
constexpr int kFilhos = 30;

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
    // The store in use with products as parents and children: the two
    // products and their SKU children have store data.
    Banco.executar(u"INSERT INTO PARAECOM (CODEMPRESAECOM, CODPARAECOM, TIPOINTEGRACAO, UTILIZAECOM, PRODPAIFILHO, "
                   "FILIALSINCRONIZACAO) VALUES ('01', '1', 1, 'S', 'S', '01')"_s);
    auto dadosLoja = [&](const QString& CodProd) {
        Banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, ATIVOECOM, TIPOPRODWEB, PRESENTE) "
                       "VALUES ('%1', 'LOJA %1', 'S', 1, 2)"_s.arg(CodProd));
    };
    dadosLoja(kCodigoGrades);
    dadosLoja(kCodigoUmaGrade);
    auto filho = [&](const QString& Pai, const QString& CodProd) {
        Banco.executar(u"UPDATE PRODUTO SET CODPRODPAI = '%1', REFFABRICANTE = 'REF %2' WHERE CODPROD = '%2'"_s.arg(
            Pai, CodProd));
        dadosLoja(CodProd);
    };
    for (int i = 0; i < kFilhos; ++i)
        filho(kCodigoGrades, u"%1"_s.arg(4000 + i, 6, 10, QChar(u'0')));
    filho(kCodigoUmaGrade, u"004900"_s);
}

void imprimir(const char* Passo, const Tempos& t, double Limite)
{
    std::printf("%-44s mediana %7.2f ms  pior %7.2f ms  cpu %7.2f ms  comandos %4.0f  preparos %4.0f  (limite %.0f ms) %s\n",
                Passo, t.mediana, t.pior, t.cpu, t.comandos, t.preparos, Limite,
                t.mediana < Limite ? "ok" : "ACIMA DO LIMITE");
}

// The data form opened on the product, as the product register opens it;
// whether it shows the product.
bool abreDados(const QString& CodProd)
{
    TFCadProdutoECom::AbreCadastroProdutoECom(CodProd);
    TFCadProdutoECom* tela = TFCadProdutoECom::Instancia();
    return tela && tela->CodProd->text() == CodProd;
}

// Back to idle, as "Cancelar" leaves it.
void cancelaDados()
{
    if (TFCadProdutoECom* tela = TFCadProdutoECom::Instancia())
        tela->BtCancelar->click();
}

// The store view of the product filled as its window opens; its save timed.
struct VisaoLojaBench {
    TFrmDadosEComerce tela{nullptr, TFrmBasico::ConexaoPrincipal()};
    explicit VisaoLojaBench(const QString& CodProd)
    {
        tela.Motor().Preparar(CodProd);
        tela.Motor().MostraDadosProduto();
    }
    bool grava() { return tela.Motor().GravaDadosEComerce(); }
};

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

    // The data form: its first opening builds it, the others reuse it.
    QElapsedTimer primeira;
    primeira.start();
    ok = abreDados(kCodigoGrades) && ok;
    std::printf("%-44s %7.2f ms\n", "Dados de produto: primeira abertura", primeira.nsecsElapsed() / 1e6);
    const Tempos tAbre = medir(kExecucoes, cancelaDados, [&] { ok = abreDados(kCodigoGrades) && ok; });
    imprimir("Dados de produto aberto, 300 grades", tAbre, kLimiteAberturaMs);
    const Tempos tAbreUma = medir(kExecucoes, cancelaDados, [&] { ok = abreDados(kCodigoUmaGrade) && ok; });
    imprimir("Dados de produto aberto, 1 grade", tAbreUma, kLimiteAberturaMs);
    std::printf("  comandos da abertura: %0.f e %0.f (%d e 1 SKUs na família)\n", tAbreUma.comandos, tAbre.comandos,
                kFilhos);
    cancelaDados();

    // The store view's save: parent and child rows in one transaction.
    const QString codigos[] = {kCodigoGrades, kCodigoUmaGrade};
    Tempos tGrava[2];
    for (int i = 0; i < 2; ++i) {
        VisaoLojaBench visao(codigos[i]);
        ok = visao.grava() && ok;  // the parent and child rows stored first
        tGrava[i] = medir(kExecucoes, [] {}, [&] { ok = visao.grava() && ok; });
    }
    // Its opening has no limit: timed for the record.
    const Tempos tVisao = medir(5, [] {}, [&] { VisaoLojaBench visao(kCodigoGrades); });
    std::printf("%-44s mediana %7.2f ms  comandos %4.0f\n", "Visão da loja aberta, 300 grades (sem limite)",
                tVisao.mediana, tVisao.comandos);
    imprimir("Visão da loja gravada, 300 grades", tGrava[0], kLimiteGravacaoMs);
    imprimir("Visão da loja gravada, 1 grade", tGrava[1], kLimiteGravacaoMs);
    std::printf("  comandos da gravação: %0.f e %0.f\n", tGrava[1].comandos, tGrava[0].comandos);
    {
        VisaoLojaBench visao(kCodigoGrades);
        imprimirMaisExecutados("Gravação, 300 grades", 3, [&] { visao.grava(); });
    }

    if (!ok)
        std::printf("ERRO: um passo não deu o resultado esperado\n");
    return ok && tLista.mediana < kLimiteListaMs && tAbre.mediana < kLimiteAberturaMs
                   && tGrava[0].mediana < kLimiteGravacaoMs
               ? 0
               : 1;
}
