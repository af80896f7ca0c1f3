// The product register at the size of a large installation: 50,000
// products in 5 branches (a stock row each), one of them sold in 300
// grades (a stock row per grade and branch). Times, through the register's
// own display, save and navigation reads over an in-memory screen:
//   - the 300-grade product shown, of common and of composite grades (limit
//     300 ms);
//   - its alteration confirmed, description and cost changed with the cost
//     carried to every branch, in its one transaction (limit 500 ms);
//   - the step to the next and to the previous product by description
//     (limit 100 ms).
// Then counts the statements one alteration runs for 1 and 5 branches
// times 1 and 300 grades, and checks that they follow branches x grades,
// not the number of products. Prints the median and the slowest of
// several runs, alternating two descriptions and two costs so that every
// run changes the product.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target cdprod_bench
//   build-bench/bench/cdprod_bench
#include "banco_novo_bench.h"
#include "digitacao_bench_comum.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "model/produto/grades/prodgrade.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/consultas_produtos_pesquisa.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProdutos = 50000;
constexpr int kFiliais = 5;
constexpr int kGrades = 300;
constexpr int kExecucoes = 11;
constexpr double kLimiteMostraMs = 300;
constexpr double kLimiteGravaMs = 500;
constexpr double kLimitePesquisaMs = 100;

// The product of 300 grades and the one of a single grade, both of grade
// kind "Comum"; the others have no grade.
const QString kCodigoGrades = u"025000"_s;
const QString kCodigoUmaGrade = u"025001"_s;
// A product of 300 composite grades: 20 sizes x 15 colours.
const QString kCodigoComposta = u"025002"_s;

// The screen as a table of controls: whatever the topics write, they read
// back; every control starts enabled and visible.
class VisaoMemoria : public IVisaoCadProd {
public:
    QString Texto(const QString& Controle) const override { return textos_.value(Controle); }
    void DefinirTexto(const QString& Controle, const QString& Valor) override { textos_[Controle] = Valor; }
    QStringList Itens(const QString& Controle) const override { return itens_.value(Controle); }
    bool Habilitado(const QString& Controle) const override { return !desabilitados_.contains(Controle); }
    void Habilitar(const QString& Controle, bool Sim) override
    {
        if (Sim)
            desabilitados_.remove(Controle);
        else
            desabilitados_.insert(Controle);
    }
    bool Visivel(const QString& Controle) const override { return !ocultos_.contains(Controle); }
    void Mostrar(const QString& Controle, bool Sim) override
    {
        if (Sim)
            ocultos_.remove(Controle);
        else
            ocultos_.insert(Controle);
    }
    void Focar(const QString& Controle) override { foco_ = Controle; }
    QString Focado() const override { return foco_; }
    void DefinirCor(const QString&, const QColor&) override {}
    void DefinirDica(const QString&, const QString&) override {}
    void Clicar(const QString&) override {}

    int Indice(const QString& Controle) const override { return indices_.value(Controle, -1); }
    void DefinirIndice(const QString& Controle, int Indice) override { indices_[Controle] = Indice; }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override
    {
        itens_[Controle] = Itens;
        textos_.remove(Controle);
        indices_[Controle] = -1;
    }
    bool ItemHabilitado(const QString&, int) const override { return true; }
    void HabilitarItem(const QString&, int, bool) override {}
    void MostrarAba(const QString& Pagina) override { aba_ = Pagina; }
    QString AbaAtual(const QString&) const override { return aba_; }
    void DefinirNegrito(const QString&, bool) override {}
    void DefinirSomenteLeitura(const QString&, bool) override {}
    void DefinirDecimais(const QString&, int) override {}
    void Posicionar(const QString&, int) override {}
    void DefinirLargura(const QString&, int) override {}
    QString Status(int Painel) const override { return status_.value(Painel); }
    void DefinirStatus(int Painel, const QString& Texto) override { status_[Painel] = Texto; }
    void DefinirTitulo(const QString&) override {}
    QList<TLinhaGradeCadProd> Linhas(const QString& Controle) const override { return linhas_.value(Controle); }
    void DefinirLinhas(const QString& Controle, const QList<TLinhaGradeCadProd>& Linhas) override
    {
        linhas_[Controle] = Linhas;
    }
    int LinhaAtual(const QString& Controle) const override { return linhaAtual_.value(Controle, -1); }
    void DefinirLinhaAtual(const QString& Controle, int Linha) override { linhaAtual_[Controle] = Linha; }

private:
    QHash<QString, QString> textos_;
    QHash<QString, QStringList> itens_;
    QHash<QString, int> indices_;
    QHash<QString, QList<TLinhaGradeCadProd>> linhas_;
    QHash<QString, int> linhaAtual_;
    QHash<int, QString> status_;
    QSet<QString> desabilitados_;
    QSet<QString> ocultos_;
    QString foco_;
    QString aba_ = u"DadosIniciais"_s;
};

// The grades the display reads are the grades the save writes, as the
// grade topic keeps them.
using TGradesBench = QList<TGradeGravacaoCadProd>;

// What the display asks of the register's other topics: nothing, but the
// grades it reads are kept.
class RotinasRegistroBench : public IRotinasRegistroCadProd {
public:
    explicit RotinasRegistroBench(TGradesBench& Grades) : grades_(Grades) {}
    void PHabilitaLocalEstoque() override {}
    void PTestaPermissao() override {}
    void PHabilitaAliquotaFCP() override {}
    bool FUsaSTNaSaidaPorUF() override { return false; }
    void PCursorEspera(bool) override {}
    void PVisibilidadeLocalizacao() override {}
    void PHabilitaGradeServico() override {}
    void PLeIndicadorArredondamento() override {}
    bool CodProdBaixaExit2() override { return true; }
    void PEnabledCamposPessoais() override {}
    void PHabilitaBtDadosAdicEcommerce() override {}
    void PCarregaAplicacoes() override {}
    void DefinirUnidadesVenda(std::unique_ptr<TColProdunid>) override {}
    bool ModoMarkup() const override { return false; }
    void DefinirMarkupAlterado(bool) override {}
    void DefinirValoresMarkup(const QString&, const std::array<double, 4>&, const std::array<double, 4>&,
                              double) override
    {
    }
    void DefinirMarkupsGrupo(const std::array<double, 4>&) override {}
    void PLimpaGradesProduto() override { grades_.clear(); }
    void PAcrescentaGradeProduto(const grades::TProdgrade& Grade) override
    {
        grades_.append({Grade.GetCodgrade(), Grade.GetCodbarra(), Grade.GetPrecograde(), {}, Grade.GetAtiva(),
                        Grade.GetEcommerce() == 1});
    }
    QStringList GradesProduto() const override
    {
        QStringList codigos;
        for (const TGradeGravacaoCadProd& g : grades_)
            codigos << g.CodGrade;
        return codigos;
    }
    bool GradeAlterada() const override { return false; }
    void DefinirGradeAlterada() override {}
    void DefinirGradeLida(int) override {}
    void PCarregaServicoAtividade(const QString&, bool) override {}
    void cbxTipoRedBaseDifalChange() override {}
    void PCarregaSTPorUF(const QString&) override {}
    void PLimpaPerfisImposto() override {}
    bool PMostraPerfisImposto(const TColPerfilimposto_itens&) override { return false; }
    bool FTemPerfilImpostoNaTela() const override { return false; }
    void PLiberaCodigosBeneficio() override {}
    void PCarregaDadosAdicEcom(const QString&, int, double) override {}

private:
    TGradesBench& grades_;
};

// What the save and the confirmation ask of the other topics: nothing of
// their own (no picture, units, tax rows, prices per grade, copy or
// mirror), the grades the display read.
class RotinasGravacaoBench : public IRotinasGravacaoCadProd, public IRotinasConfirmacaoCadProd {
public:
    explicit RotinasGravacaoBench(const TGradesBench& Grades) : grades_(Grades) {}
    QString CodFornecedorPrincipal() const override { return {}; }
    bool TemFotoNova() const override { return false; }
    void PGravaFoto(const QString&) override {}
    void PGravaListaAplic(const QString&) override {}
    QList<TGradeGravacaoCadProd> GradesProduto() const override { return grades_; }
    bool GradeMultiplasUnidades() const override { return false; }
    TCustoPendenteCadProd CustoPendente() const override { return {}; }
    void DefinirDataCustoPendente(const QDate&) override {}
    bool ModoMarkup() const override { return false; }
    bool MarkupAlterado() const override { return false; }
    std::array<double, 4> MarkupsGrupo() const override { return {}; }
    TPrecoCustoVendaCalculado* PrecoCustoVenda() override { return nullptr; }
    TColProdunid* UnidadesVenda() override { return nullptr; }
    void PGravaLogPrecosUnidade(const QString&, const QString&, const std::array<double, 4>&) override {}
    bool FUsaSTNaSaidaPorUF() override { return false; }
    void GravaSTPorUF(const QString&, bool) override {}
    void PGravaCSOSNProduto(const QString&) override {}
    void PGravaCodigosBeneficio(const QString&) override {}
    void FGravaPerfisImpostoProduto(const QString&) override {}

    void PGravaLogPrecos() override {}
    void PGravaLogAlteracaoPreco() override {}
    void FGravaPrecosGrade(const QString&) override {}
    void PGravaTributIcmsEmpresa(const QString&) override {}
    void GravaGradesBaixar(const QString&) override {}
    void PCopiaParaRemoto(const QString&) override {}
    void PGravaEspelhoMercadoria(const QString&) override {}
    void PExecutaOpcao() override {}
    void PCancelaOperacao() override {}
    void VoltaCons() override {}
    void PCamposNaoEnabled() override {}
    void PVisibilidadeAbasICMS() override {}
    void LimparGradesAlteradas() override {}
    bool GradeAlterada() const override { return false; }
    bool GradeRedefinida() const override { return false; }
    void AtualizaCustoLista(const QString&) override {}
    void GravaServicoAtividade(const QString&) override {}
    bool PGravaDadosAdicEcommerce(const QString&) override { return true; }
    bool FValidaCampos() override { return true; }
    void PAbreDadosEcommerce(bool) override {}
    void ConcluirConfirmacao() override {}

private:
    const TGradesBench& grades_;
};

// The logged branch and clerk as the shared routines ask them.
class SessaoBench : public ISessaoAtual {
public:
    SessaoBench() { Registro<ISessaoAtual>::registrar(this); }
    ~SessaoBench() override { Registro<ISessaoAtual>::registrar(nullptr); }
    QString CodigoFilial() override { return u"01"_s; }
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return {}; }
    QString NomeUsuario() override { return u"ADMIN"_s; }
    int NivelAcesso(const QString&) override { return 0; }
    QString NomeComputador() override { return u"BANCADA"_s; }
};

// One workstation of the register: screen, state and topics.
struct EstacaoBench {
    explicit EstacaoBench(TSQLConnection* Conexao) : contexto{visao, estado, Conexao}
    {
        visao.Mostrar(u"btDadosECommerce"_s, false);
    }
    void mostra(const QString& Codigo)
    {
        estado.Opcao = u"A"_s;
        estado.CodigoPendente = Codigo;
        registro.PMostraDados();
    }
    VisaoMemoria visao;
    TEstadoCadProd estado;
    TGradesBench grades;
    RotinasRegistroBench rotinasRegistro{grades};
    RotinasGravacaoBench rotinas{grades};
    TContextoCadProd contexto;
    TRegistroCadProd registro{contexto, rotinasRegistro};
    TGravacaoCadProd gravacao{contexto, registro, rotinas};
    TConfirmacaoCadProd confirmacao{contexto, gravacao, registro, rotinas};
};

QString filialBench(int f)
{
    return u"%1"_s.arg(f, 2, 10, QLatin1Char('0'));
}

// Branches "01" up to Quantas, the others gone.
void definirFiliaisBench(BancoNovoBench& Banco, int Quantas)
{
    Banco.executar(u"DELETE FROM FILIAIS"_s);
    for (int f = 1; f <= Quantas; ++f)
        Banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('%1', 'FILIAL %1', 'S')"_s
                           .arg(filialBench(f)));
}

// 50,000 products "000001".."050000" with a stock row in each of the 5
// branches; descriptions shared by pairs of products, so that a step by
// description meets both a same-description product and the next
// description. The two grade products get their PRODGRADE rows and a stock
// row per grade and branch instead of the plain one.
void gerarCdprodBench(BancoNovoBench& Banco)
{
    definirFiliaisBench(Banco, kFiliais);
    Banco.executar(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE D INTEGER; BEGIN WHILE (I <= %1) DO "
                   "BEGIN D = (I - MOD(I, 2)) / 2; INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, TIPOPROD, UNIDADESAIDA, PRECO, PRECOCUSTO, "
                   "DT_CADASTRO) VALUES (LPAD(:I, 6, '0'), 'PRODUTO ' || LPAD(:D, 6, '0'), 'S', 0, 'R', 'UN', "
                   "10, 6, '05.01.2026'); I = I + 1; END END"_s.arg(kProdutos));
    Banco.executar(u"UPDATE PRODUTO SET GRADE = 1 WHERE CODPROD IN ('%1', '%2')"_s.arg(kCodigoGrades, kCodigoUmaGrade));
    for (int f = 1; f <= kFiliais; ++f)
        Banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                       "SELECT CODPROD, '%1', '0000', 5, 6, 6 FROM PRODUTO WHERE GRADE = 0"_s.arg(filialBench(f)));
    const auto grades = [&](const QString& Codigo, int Quantas) {
        Banco.executar(u"EXECUTE BLOCK AS DECLARE G INTEGER = 1; BEGIN WHILE (G <= %1) DO BEGIN "
                       "INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('%2', LPAD(:G, 4, '0'), "
                       "'S', 10); G = G + 1; END END"_s.arg(Quantas)
                           .arg(Codigo));
        for (int f = 1; f <= kFiliais; ++f)
            Banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                           "SELECT CODPROD, '%1', CODGRADE, 2, 6, 6 FROM PRODGRADE WHERE CODPROD = '%2'"_s
                               .arg(filialBench(f), Codigo));
    };
    grades(kCodigoGrades, kGrades);
    grades(kCodigoUmaGrade, 1);
    Banco.executar(u"UPDATE PRODUTO SET GRADE = 3 WHERE CODPROD = '%1'"_s.arg(kCodigoComposta));
    Banco.executar(u"DELETE FROM COMPPROD WHERE CODPROD = '%1'"_s.arg(kCodigoComposta));
    Banco.executar(u"EXECUTE BLOCK AS DECLARE T INTEGER = 1; DECLARE C INTEGER; BEGIN "
                   "WHILE (T <= 20) DO BEGIN INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES "
                   "(LPAD(:T, 2, '0'), 1, 'TAMANHO ' || :T); T = T + 1; END "
                   "C = 1; WHILE (C <= 15) DO BEGIN INSERT INTO SUBGRADE (CODSUBGRADE, TIPODIVISAO, DESCSUBGRADE) VALUES "
                   "(LPAD(:C, 2, '0'), 2, 'COR ' || :C); C = C + 1; END "
                   "T = 1; WHILE (T <= 20) DO BEGIN C = 1; WHILE (C <= 15) DO BEGIN "
                   "INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('%1', LPAD(:T, 2, '0') || "
                   "LPAD(:C, 2, '0'), 'S', 10); C = C + 1; END T = T + 1; END END"_s.arg(kCodigoComposta));
    for (int f = 1; f <= kFiliais; ++f)
        Banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO, PRECOMEDIO) "
                       "SELECT CODPROD, '%1', CODGRADE, 2, 6, 6 FROM PRODGRADE WHERE CODPROD = '%2'"_s
                           .arg(filialBench(f), kCodigoComposta));
    // The cost of an alteration goes to every branch's stock rows.
    Banco.executar(u"UPDATE PARAFAT SET PRECOCUSTOINT = 'S', CONTROLEGRADE = 'S'"_s);
    for (const char* indice : {"PRODUTO_DESCRICAO", "COMPPROD_PRODUTO"})
        Banco.executar(u"SET STATISTICS INDEX %1"_s.arg(QLatin1String(indice)));
}

int informarCdprod(const char* Nome, const Tempos& T, double Limite)
{
    std::printf("%s:\n  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   comandos %.0f   preparados %.0f   "
                "processador %.3f ms\n",
                Nome, T.mediana, T.pior, Limite, T.comandos, T.preparos, T.cpu);
    return T.mediana > Limite ? 1 : 0;
}

// One alteration of the product shown: description and cost alternate
// between two values, so every run changes both.
struct AlteracaoBench {
    EstacaoBench& e;
    QString codigo;
    int vez = 0;
    bool gravou = true;
    void preparar()
    {
        e.mostra(codigo);
        ++vez;
        e.visao.DefinirTexto(u"Descricao"_s, vez % 2 ? u"CAMISA AZUL"_s : u"CAMISA VERDE"_s);
        e.visao.DefinirTexto(u"PrecoCusto"_s, vez % 2 ? u"11,00"_s : u"12,00"_s);
    }
    void gravar() { gravou = e.confirmacao.Confirma() && gravou; }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(u"cdprod_bench.fdb"_s);
    Mensagens mensagens;
    int falhas = 0;
    try {
        gerarCdprodBench(banco);
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        SessaoBench sessao;
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();

        EstacaoBench estacao(conexao);
        int grades = 0;
        falhas += informarCdprod("produto de 300 grades em 5 filiais mostrado",
                                 medir(kExecucoes, [] {}, [&] {
                                     estacao.mostra(kCodigoGrades);
                                     grades = int(estacao.grades.size());
                                 }),
                                 kLimiteMostraMs);
        std::printf("  %d grades na tela, descrição \"%s\"\n", grades,
                    qPrintable(estacao.visao.Texto(u"Descricao"_s)));
        imprimirMaisExecutados("mostrar", 5, [&] { estacao.mostra(kCodigoGrades); });
        QString descricaoGrade;
        falhas += informarCdprod("produto de 300 grades compostas (tamanho x cor) em 5 filiais mostrado",
                                 medir(kExecucoes, [] {}, [&] {
                                     estacao.mostra(kCodigoComposta);
                                     const auto linhas = estacao.visao.Linhas(u"cdsPrecosGrade"_s);
                                     grades = int(linhas.size());
                                     descricaoGrade = linhas.isEmpty() ? QString() : linhas.last()[u"DESCRICAO"_s];
                                 }),
                                 kLimiteMostraMs);
        std::printf("  %d preços por grade na tela, a última \"%s\"\n", grades, qPrintable(descricaoGrade));
        imprimirMaisExecutados("mostrar", 3, [&] { estacao.mostra(kCodigoComposta); });

        AlteracaoBench alteracao{estacao, kCodigoGrades};
        falhas += informarCdprod("alteração gravada: descrição e custo em 300 grades x 5 filiais, uma transação",
                                 medir(kExecucoes, [&] { alteracao.preparar(); }, [&] { alteracao.gravar(); }),
                                 kLimiteGravaMs);
        const int linhas = digitacaoBench::contar(banco.cn, u"SELECT COUNT(*) FROM COMPPROD WHERE CODPROD = '%1' AND PRECOCUSTO IN (11, 12)"_s
                                            .arg(kCodigoGrades));
        const int gradesGravadas = digitacaoBench::contar(banco.cn, u"SELECT COUNT(*) FROM PRODGRADE WHERE CODPROD = '%1'"_s.arg(kCodigoGrades));
        std::printf("  gravadas: %s; %d linhas de estoque com o custo novo, %d grades\n",
                    alteracao.gravou ? "todas" : "NÃO", linhas, gradesGravadas);
        if (linhas != kFiliais * kGrades || gradesGravadas != kGrades)
            ++falhas;
        if (!alteracao.gravou)
            ++falhas;
        imprimirMaisExecutados("gravar", 6, [&] { alteracao.gravar(); }, [&] { alteracao.preparar(); });

        // Steps by description from the middle of the list, alternating
        // the two directions: the same description first, then the next.
        TConsultasProdutosPesquisa consultas(conexao);
        const QString descricao = u"PRODUTO 012345"_s;
        QString achado;
        const auto passo = [&](bool Posterior, const QString& Codigo) {
            achado = consultas.MesmaDescricao(descricao, Codigo, Posterior, {});
            if (achado.isEmpty())
                achado = consultas.DescricaoVizinha(descricao, Posterior, {});
        };
        falhas += informarCdprod("produto posterior pela descrição (mesma descrição, depois a seguinte)",
                                 medir(kExecucoes, [] {}, [&] { passo(true, u"024691"_s); }), kLimitePesquisaMs);
        std::printf("  achado %s\n", qPrintable(achado));
        falhas += informarCdprod("produto anterior pela descrição (mesma descrição, depois a anterior)",
                                 medir(kExecucoes, [] {}, [&] { passo(false, u"024690"_s); }), kLimitePesquisaMs);
        std::printf("  achado %s\n", qPrintable(achado));

        // Statements of one alteration by branches x grades.
        std::printf("comandos de uma alteração (filiais x grades):\n");
        struct Caso {
            int filiais;
            int grades;
            QString codigo;
        };
        const Caso casos[] = {{1, 1, kCodigoUmaGrade}, {5, 1, kCodigoUmaGrade}, {1, kGrades, kCodigoGrades},
                              {kFiliais, kGrades, kCodigoGrades}};
        double comandos[4] = {};
        for (int i = 0; i < 4; ++i) {
            definirFiliaisBench(banco, casos[i].filiais);
            TParametrosBO::destruirInstancia();
            EstacaoBench e(conexao);
            AlteracaoBench a{e, casos[i].codigo};
            const Tempos t = medir(5, [&] { a.preparar(); }, [&] { a.gravar(); });
            comandos[i] = t.comandos;
            std::printf("  %d x %3d: %6.0f comandos   mediana %8.3f ms%s\n", casos[i].filiais, casos[i].grades,
                        comandos[i], t.mediana, a.gravou ? "" : "  (NÃO gravou)");
        }
        // Linear in branches and grades: a fixed part, a part per branch,
        // per grade and per stock row (branch x grade), none negative; the
        // fixed part is what a product of one grade in one branch runs,
        // whatever the number of products.
        const double F = kFiliais - 1;
        const double G = kGrades - 1;
        const double porLinha = (comandos[3] - comandos[2] - comandos[1] + comandos[0]) / (F * G);
        const double porFilial = (comandos[1] - comandos[0]) / F - porLinha;
        const double porGrade = (comandos[2] - comandos[0]) / G - porLinha;
        const double fixo = comandos[0] - porFilial - porGrade - porLinha;
        std::printf("  = %.1f fixos + %.2f por filial + %.2f por grade + %.2f por linha de estoque\n", fixo,
                    porFilial, porGrade, porLinha);
        const bool linear = porLinha >= 0 && porFilial >= -0.01 && porGrade >= -0.01 && fixo < 200;
        std::printf("  crescem com filiais x grades, não com os %d produtos: %s\n", kProdutos, linear ? "sim" : "NÃO");
        if (!linear)
            ++falhas;
    } catch (const std::exception& e) {
        std::printf("falhou: %s\n", MensagemDe(e).toLocal8Bit().constData());
        return 2;
    }
    if (mensagens.quantas)
        std::printf("%d mensagem(ns) mostrada(s): ver a saída de erros\n", mensagens.quantas);
    return falhas;
}
