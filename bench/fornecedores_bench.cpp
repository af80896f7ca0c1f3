// The supplier register over a large register: 50,000 suppliers in a fresh
// embedded database, then, for each case, the best of five times against
// its target. Each case is one entry of the table in main; a case fills
// what it needs of the database in its own preparation.
//
//   search: the search panel's first page (TPesquisaFornecedores, as the
//   find button runs it) for each kind of search, target < 300 ms.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target fornecedores_bench
//   build-bench-release/bench/fornecedores_bench
#include "banco_novo_bench.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/pesquisa_fornecedores.h"
#include "registers/partners/visao_cad_forne.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Codes run from 000000 to 049999, within the six digits that the filling pads them to.
constexpr int kFornecedores = 50000;
// The fastest of these runs is kept, so a first run slowed by cold caches doesn't decide the
// result.
constexpr int kRodadas = 5;

// Messages are printed, never shown.
class MensagensBench : public IApresentadorMensagens {
public:
    // Goes to stderr, apart from the results on stdout, and answers false to whatever is asked. A
    // message does not fail the run.
    bool Mostrar(TipoMensagem, const QString& Texto, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return false;
    }
    void Focar(QWidget*) override {}
};

// The supplier register's fields as plain values.
class VisaoBench : public IVisaoCadForne {
public:
    // A field never written reads as an empty string, the hash's default value.
    QString Texto(const QString& C) const override { return textos_.value(C); }
    void DefinirTexto(const QString& C, const QString& V) override { textos_[C] = V; }
    QStringList Itens(const QString&) const override { return {}; }
    // Only the exceptions are stored: a control is enabled, and likewise visible, until it is told
    // otherwise, so no list of control names is needed.
    bool Habilitado(const QString& C) const override { return !desabilitados_.contains(C); }
    void Habilitar(const QString& C, bool Sim) override
    {
        if (Sim)
            desabilitados_.remove(C);
        else
            desabilitados_.insert(C);
    }
    bool Visivel(const QString& C) const override { return !ocultos_.contains(C); }
    void Mostrar(const QString& C, bool Sim) override
    {
        if (Sim)
            ocultos_.remove(C);
        else
            ocultos_.insert(C);
    }
    void Focar(const QString&) override {}
    QString Focado() const override { return {}; }
    void DefinirCor(const QString&, const QColor&) override {}
    void DefinirDica(const QString&, const QString&) override {}
    void Clicar(const QString&) override {}
    void MostrarAba(const QString&) override {}
    QString AbaAtual() const override { return QStringLiteral("Dados"); }
    QString Status(int) const override { return {}; }
    void DefinirStatus(int, const QString&) override {}
    void DefinirItens(const QString&, const QStringList&) override {}
    int Indice(const QString&) const override { return -1; }
    void DefinirIndice(const QString&, int) override {}
    void DefinirMascara(const QString&, const QString&) override {}

private:
    QHash<QString, QString> textos_;
    QSet<QString> desabilitados_;
    QSet<QString> ocultos_;
};

// The search panel reduced to its inputs. Each case writes the public fields and the search reads
// them through the interface.
class PainelBench : public IVisaoPesquisaFornecedores {
public:
    void MostrarPesquisa(bool Sim) override { visivel = Sim; }
    bool PesquisaVisivel() const override { return visivel; }
    int TipoPesquisa() const override { return tipo; }
    void DefinirTipoPesquisa(int Indice) override { tipo = Indice; }
    bool Contendo() const override { return contendo; }
    QString TextoPesquisa() const override { return texto; }
    void DefinirTextoPesquisa(const QString& Texto) override { texto = Texto; }
    void FocarPesquisa() override {}
    void FocarGrade() override {}
    // The result is not drawn, so the figures hold no grid painting; the row count is taken from
    // the search's own data set.
    void MostrarResultado(const QList<TColunaPesquisa>&, TClientDataSet*, int) override {}
    bool visivel = false;
    int tipo = 0;
    bool contendo = false;
    QString texto;
};

// The register's side of the search. Its calls back do nothing, which leaves only the search
// itself in the measured time.
class PortaBench : public IPortaPesquisaFornecedores {
public:
    void Voltacons() override {}
    void PMostraDados(const QString&) override {}
    void PExecutaOpcao() override {}
    void PCamposVisiveis() override {}
    void PCamposNaoVisiveis() override {}
    void PCamposLimpa() override {}
    void PCamposNaoEnabled() override {}
    void HabilitaOpcao() override {}
    QString NivelAcesso() const override { return QStringLiteral("3"); }
    void ExcluirDaGrade(const QString&) override {}
    void ConfigurarPesquisa(const QString&) override {}
};

void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(20); BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "N = DECODE(MOD(I, 10), 0, 'METALURGICA', 1, 'PAPELARIA', 2, 'DISTRIBUIDORA', 3, 'COMERCIO', "
        "4, 'INDUSTRIA', 5, 'TRANSPORTES', 6, 'ATACADO', 7, 'MADEIRAS', 8, 'TINTAS', 'ALIMENTOS'); "
        "INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF, FONE, ATIVO, OBSERVACAO) "
        "VALUES (LPAD(:I, 6, '0'), :N || ' ' || LPAD(MOD(:I * 7919, 100003), 6, '0') || ' LTDA', "
        "'LOJA ' || :N || ' ' || :I, LPAD(:I, 14, '0'), '(11) 3' || LPAD(:I, 7, '0'), 'S', "
        "'FORNECEDOR DE ' || :N); "
        "I = I + 1; END END")
                       .arg(kFornecedores));
}

// One measured case: a name, what it times (one run), how many rows its
// grid holds afterwards, and its target in milliseconds.
struct CasoBench {
    QString rotulo;
    std::function<void()> executar;
    // Called once after all the runs, so it tells the rows of the last one; it gives 0 when the
    // query is not open.
    std::function<int()> linhas;
    // Zero or less means the case is timed and printed but can't fail.
    double alvo;
};

// The search panel's first page for each kind of search.
void casosPesquisa(BancoNovoBench& Banco, std::vector<CasoBench>& Casos)
{
    // Static because the cases stored in the list run after this function has returned, and their
    // lambdas use these objects without capturing them. All the cases share the one panel and
    // search.
    static VisaoBench visao;
    static TEstadoCadForne estado;
    static PainelBench painel;
    static PortaBench porta;
    static TPesquisaFornecedores pesquisa(&Banco.cn, visao, estado, painel, porta);
    // Done once, ahead of the cases and outside their times.
    pesquisa.BtPesqClick();
    struct Busca {
        const char* rotulo;
        int tipo;
        bool contendo;
        const char* texto;
    };
    static const Busca buscas[] = {
        {"Nome iniciado por 'TINTAS 05'", 0, false, "TINTAS 05"},
        {"Nome iniciado por 'M'", 0, false, "M"},
        {"Nome iniciado por (vazio)", 0, false, ""},
        {"Nome iniciado por 'XYZ' (nenhum)", 0, false, "XYZ"},
        {"Nome contendo '1234'", 0, true, "1234"},
        {"Nome contendo 'XYZ' (nenhum)", 0, true, "XYZ"},
        {"Fantasia iniciada por 'LOJA TINTAS 4'", 1, false, "LOJA TINTAS 4"},
        {"Fantasia contendo 'ATACADO 49'", 1, true, "ATACADO 49"},
    };
    for (const Busca& b : buscas)
        Casos.push_back({QString::fromUtf8(b.rotulo),
                         [b] {
                             // All three inputs are set on every run, since the panel still holds
                             // those of the case before.
                             painel.tipo = b.tipo;
                             painel.contendo = b.contendo;
                             painel.texto = QString::fromLatin1(b.texto);
                             pesquisa.BtLocalizarClick();
                         },
                         [] { return pesquisa.QFornec().Active() ? pesquisa.QFornec().RecordCount() : 0; }, 300});
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("fornecedores_bench.fdb"));
    MensagensBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);

    QElapsedTimer relogio;
    relogio.start();
    // The filling time is printed for information and has no target.
    preencher(banco);
    std::printf("%d fornecedores gravados em %lld ms\n", kFornecedores, static_cast<long long>(relogio.elapsed()));

    std::vector<CasoBench> casos;
    casosPesquisa(banco, casos);

    bool dentro = true;
    for (const CasoBench& c : casos) {
        // Higher than any real time, so the first run always replaces it.
        double melhor = 1e18;
        for (int r = 0; r < kRodadas; ++r) {
            QElapsedTimer t;
            t.start();
            c.executar();
            melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
        }
        // The best time must be strictly below the target. The result is gathered in dentro
        // without leaving the loop, so one slow case doesn't keep the others from being measured.
        const bool ok = c.alvo <= 0 || melhor < c.alvo;
        dentro = dentro && ok;
        std::printf("%-40s %4d linhas em %7.1f ms (alvo < %.0f ms)%s\n", qPrintable(c.rotulo), c.linhas(), melhor,
                    c.alvo, ok ? "" : "  ACIMA DO ALVO");
    }
    // The presenter is a local of main, so it is taken out of the registry before it is destroyed.
    Registro<IApresentadorMensagens>::registrar(nullptr);
    return dentro ? 0 : 1;
}
