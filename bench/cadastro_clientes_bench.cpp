// The customer register's search list and browsing over a large register:
// 200,000 customers (one in fifty with a code beginning with "F") in a fresh
// embedded database, then the best of five times of the list's first page
// for each kind of search, the mean and worst of a hundred steps of
// "&Próximo" and "A&nterior" by name and by code, and the OK of an
// alteration (the record's checks, its copy and the save, as the window
// runs them over its fields) of a customer among them.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target cadastro_clientes_bench
//   build-bench-release/bench/cadastro_clientes_bench
#include "banco_novo_bench.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/apresentador_mensagens.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_endereco_cliente.h"
#include "registers/customers/checagens_fiscais_cliente.h"
#include "registers/customers/checagens_gerais_cliente.h"
#include "registers/customers/checagens_produtor_rural.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/controles_cad_clie.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/gravacao_cliente.h"
#include "registers/customers/pesquisa_clientes.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/registro_cliente.h"
#include "registers/customers/validacao_cad_clie.h"
#include "registers/customers/visao_cad_clie.h"

#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <string_view>
#include <algorithm>
#include <cstdio>

namespace {

// Fills a customer table and times three uses of it: searches, steps from one customer to the
// next, and repeated saves of one customer. Searches and steps go through TPesquisaClientes on the
// benchmark's own connection. The saves run the register's checks, record and save objects over
// one VisaoBench, which holds the field values a window would, with PortasBench answering whatever
// they ask of the window. The parts with a target feed one flag, which becomes the exit code. The
// rows must be in place first, and the save part completes one of them before using it.
constexpr int kClientes = 200000;
// Rounds of each search, of which the fastest is kept, so a passing load on the machine weighs
// less.
constexpr int kRodadas = 5;
constexpr int kPassos = 100;

// Messages of the engine (none expected but the not-found ones) are
// printed, never shown.
class MensagensBench : public IApresentadorMensagens {
public:
    // The answer is false whatever the kind of message, so a question from the engine is never
    // left waiting for someone.
    bool Mostrar(TipoMensagem, const QString& Texto, const QString&) override
    {
        std::fprintf(stderr, "mensagem: %s\n", qPrintable(Texto));
        return false;
    }
    void Focar(QWidget*) override {}
};

// The register's fields as plain values, every control of its table.
class VisaoBench : public IVisaoCadClie {
public:
    // Each name in the register's table starts as an empty text. The length is passed along
    // because a string_view need not end in a zero byte.
    VisaoBench()
    {
        for (std::string_view n : controlesCadClie::Nomes)
            textos_.insert(QString::fromLatin1(n.data(), static_cast<int>(n.size())), QString());
    }
    // An unknown name reads as empty text and is not added to the map.
    QString Texto(const QString& C) const override { return textos_.value(C); }
    void DefinirTexto(const QString& C, const QString& V) override { textos_[C] = V; }
    QStringList Itens(const QString&) const override { return {}; }
    bool Habilitado(const QString& C) const override { return !desabilitados_.contains(C); }
    // Only the disabled names are kept, so a control nobody has touched counts as enabled.
    // Visibility below works the same way through ocultos_.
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
    void Focar(const QString& C) override { foco_ = C; }
    QString Focado() const override { return foco_; }
    void DefinirCor(const QString&, const QColor&) override {}
    void DefinirDica(const QString&, const QString&) override {}
    // A click asked for by an engine runs nothing here, so no window handler enters the times.
    void Clicar(const QString&) override {}
    void MostrarAba(const QString& Aba) override { aba_ = Aba; }
    QString AbaAtual() const override { return aba_; }

private:
    QHash<QString, QString> textos_;
    QSet<QString> desabilitados_;
    QSet<QString> ocultos_;
    QString foco_;
    QString aba_ = QStringLiteral("Dados Iniciais");
};

// The window's side of the engines: nothing the OK of an alteration needs.
class PortasBench : public IPortaCadClie, public IPortaRegistroCliente, public IPortaGravacaoCliente {
public:
    // One object stands behind all three interfaces. Its methods do nothing or answer with the
    // neutral value: false, an empty text, or -1 for an item's index.
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void PExclui() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return false; }
    void DefinirChave(const QString&, const QString&) override {}
    int IndiceItem(const QString&) const override { return -1; }
    void DefinirIndiceItem(const QString&, int) override {}
    void DefinirNegrito(const QString&, bool) override {}
    void MostrarStatus(int, const QString&) override {}
    void PLimpaConsultas() override {}
    void PVoltaStatus() override {}
    void Fechar() override {}
};

// Makes all the rows in a single block that loops inside the engine, instead of sending 200,000
// statements. Customer 50 gets code F0000050, being a multiple of 50, and the name MARIA 095941:
// 50 * 7919 = 395950, which leaves 95941 when divided by 100003. It is active, as 50 is not a
// multiple of 20. A name's number comes back only 100003 customers later, beside another first
// name, so no two names are equal.
void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(20); BEGIN "
        "WHILE (I < %1) DO BEGIN "
        "N = DECODE(MOD(I, 10), 0, 'MARIA', 1, 'JOSE', 2, 'ANA', 3, 'JOAO', 4, 'ANTONIO', 5, 'FRANCISCO', "
        "6, 'CARLOS', 7, 'PAULO', 8, 'PEDRO', 'LUCAS'); "
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, CGCCPF, FONE, PREFIXCELULAR, CELULAR, EMAIL, ATIVO, "
        "CODCIDADE) "
        "VALUES (IIF(MOD(:I, 50) = 0, 'F' || LPAD(:I, 7, '0'), LPAD(:I, 8, '0')), "
        ":N || ' ' || LPAD(MOD(:I * 7919, 100003), 6, '0'), 'LOJA ' || :N || ' ' || :I, "
        "LPAD(:I, 11, '0'), '(11) 3' || LPAD(:I, 7, '0'), '(11)', '9' || LPAD(:I, 8, '0'), "
        "'cliente' || :I || '@exemplo.com.br', IIF(MOD(:I, 20) = 0, 'N', 'S'), '00001'); "
        "I = I + 1; END END")
                       .arg(kClientes));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Declared before mensagens and so destroyed after it, which matters for the presenter
    // registered below.
    BancoNovoBench banco(QStringLiteral("cadastro_clientes_bench.fdb"));
    MensagensBench mensagens;
    Registro<IApresentadorMensagens>::registrar(&mensagens);

    QElapsedTimer relogio;
    relogio.start();
    preencher(banco);
    std::printf("%d clientes gravados em %lld ms\n", kClientes, static_cast<long long>(relogio.elapsed()));

    TPesquisaClientes pesquisa(&banco.cn);
    pesquisa.BtPesqClick();
    // Stays true while the targets are met; one miss anywhere turns it false for good.
    bool dentro = true;
    struct Caso {
        const char* rotulo;
        TTipoFiltroCliente tipo;
        const char* texto;
        double alvo;  // ms; 0: no target
    };
    // The texts follow the way preencher builds the rows. The e-mail and the CNPJ/CPF both belong
    // to customer 123456, and 900012345 is the mobile number of customer 12345. At most two names
    // hold 12345 and none holds XYZ, so the list covers common, rare and absent texts.
    const Caso casos[] = {
        {"Iniciado por 'MARIA 05'", TTipoFiltroCliente::IniciadoPor, "MARIA 05", 100},
        {"Iniciado por 'PE'", TTipoFiltroCliente::IniciadoPor, "PE", 100},
        {"Iniciado por (vazio)", TTipoFiltroCliente::IniciadoPor, "", 100},
        {"Contendo 'ARIA'", TTipoFiltroCliente::Contendo, "ARIA", 1000},
        {"Contendo '12345' (raro)", TTipoFiltroCliente::Contendo, "12345", 1000},
        {"Contendo 'XYZ' (nenhum)", TTipoFiltroCliente::Contendo, "XYZ", 1000},
        {"E-Mail", TTipoFiltroCliente::Email, "cliente123456@exemplo.com.br", 0},
        {"Nome Fantasia 'LOJA ANA 1'", TTipoFiltroCliente::NomeFantasia, "LOJA ANA 1", 0},
        {"CNPJ/CPF", TTipoFiltroCliente::CnpjCpf, "00000123456", 0},
        {"Telefone/Cel '3012345'", TTipoFiltroCliente::TelefoneCelular, "3012345", 1000},
        {"Telefone/Cel '(11) 3001234'", TTipoFiltroCliente::TelefoneCelular, "(11) 3001234", 1000},
        {"Telefone/Cel '900012345'", TTipoFiltroCliente::TelefoneCelular, "900012345", 1000},
        {"Telefone/Cel '11'", TTipoFiltroCliente::TelefoneCelular, "11", 1000},
        {"Telefone/Cel '1'", TTipoFiltroCliente::TelefoneCelular, "1", 1000},
    };
    for (const auto& c : casos) {
        // Starts above any real time, so the first round always replaces it.
        double melhor = 1e18;
        int linhas = 0;
        for (int r = 0; r < kRodadas; ++r) {
            QElapsedTimer t;
            t.start();
            pesquisa.BtLocalizarClick(static_cast<int>(c.tipo), QString::fromLatin1(c.texto));
            // Read before the rows are counted, so the count is not in the time.
            melhor = std::min(melhor, t.nsecsElapsed() / 1e6);
            // A search that leaves no open result counts as no rows.
            linhas = pesquisa.QConsClie().Active() ? pesquisa.QConsClie().RecordCount() : 0;
        }
        // A target of 0 always passes; otherwise the best round must be strictly below it.
        const bool ok = c.alvo <= 0 || melhor < c.alvo;
        dentro = dentro && ok;
        std::printf("%-32s primeira página: %3d linhas em %7.1f ms%s%s\n", c.rotulo, linhas, melhor,
                    c.alvo > 0 ? qPrintable(QStringLiteral(" (alvo < %1 ms)").arg(c.alvo)) : "",
                    ok ? "" : "  ACIMA DO ALVO");
    }

    // Browsing from a customer in the middle of the names, step after step.
    const QVariantHash meio = db::PrimeiraLinha(
        &banco.cn,
        QStringLiteral("SELECT FIRST 1 CODCLIENTE, NOME FROM CLIENTE WHERE NOME >= 'JOSE 05' ORDER BY NOME"));
    // One walk: by name or by code, forwards or backwards. A walk with target 0 is printed but
    // cannot fail the run.
    struct Passeio {
        const char* rotulo;
        bool porNome;
        bool proximo;
        double alvo;
    };
    const Passeio passeios[] = {
        {"Próximo por nome", true, true, 20},
        {"Anterior por nome", true, false, 0},
        {"Próximo por código", false, true, 0},
        {"Anterior por código", false, false, 0},
    };
    for (const auto& p : passeios) {
        // Each walk starts again from the same customer, so the four do not depend on where the
        // last one ended.
        QString codigo = meio.value(QStringLiteral("CODCLIENTE")).toString();
        QString nome = meio.value(QStringLiteral("NOME")).toString();
        double total = 0, pior = 0;
        for (int i = 0; i < kPassos; ++i) {
            QElapsedTimer t;
            t.start();
            const QString opcao = QStringLiteral("C");
            // Each step starts from the code the last one returned, and only this call is timed.
            codigo = p.proximo ? pesquisa.BtProximoClick(opcao, p.porNome, codigo, nome)
                               : pesquisa.BtAnteriorClick(opcao, p.porNome, codigo, nome);
            const double ms = t.nsecsElapsed() / 1e6;
            total += ms;
            pior = std::max(pior, ms);
            // A step by name also needs the name of the customer just reached. It is read after
            // the time was taken, so this query is not counted.
            nome = db::PrimeiroValor(&banco.cn, QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"),
                                     {{QStringLiteral("C"), codigo}})
                       .toString();
        }
        // The slowest step is judged here, not the mean, so one slow step in a hundred is enough
        // to miss the target.
        const bool ok = p.alvo <= 0 || pior < p.alvo;
        dentro = dentro && ok;
        std::printf("%-32s %d passos: média %.2f ms, pior %.2f ms%s%s\n", p.rotulo, kPassos, total / kPassos, pior,
                    p.alvo > 0 ? qPrintable(QStringLiteral(" (alvo < %1 ms)").arg(p.alvo)) : "",
                    ok ? "" : "  ACIMA DO ALVO");
    }
    // The OK of an alteration: a complete customer shown, its name changed,
    // then the record's checks, its copy and the save in their transaction.
    ValoresLogin().FilialLogada = QStringLiteral("01");
    // The session gets the same branch as the login values, before any check or save runs.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    // The state and the city come first, as the customer updated below refers to both. MATCHING
    // makes each statement work whether or not the new database already has the row.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE, CODMUNICIPIO) "
                                  "VALUES ('50308', 'SP', 'SAO PAULO', '3550308') MATCHING (CODCIDADE)"));
    // Customer 00100001 is row 100001 of the fill: 100001 is not a multiple of 50, so its code has
    // no F. The update gives it the fields that the fill left out, such as the address and the
    // person type.
    banco.executar(QStringLiteral(
        "UPDATE CLIENTE SET NOME = 'CLIENTE COMPLETO', PESSOA_FJ = 'F', CGCCPF = '11144477735', "
        "DT_CADASTRO = '2024-03-05', CEP = '01310100', BAIRRO = 'CENTRO', NUMERO = '12A', ESTADO = 'SP', "
        "CODCIDADE = '50308', ENDERECO = 'RUA DAS FLORES', LIMITECREDITO = 0, FONE = '1130001234', "
        "EMAIL = 'cliente@loja.com.br', ATIVO = 'S', CLIBLOQUEADO = 'N' WHERE CODCLIENTE = '00100001'"));
    // The second address is kept in a table that the fill does not touch, so its row may have to
    // be inserted.
    banco.executar(QStringLiteral(
        "UPDATE OR INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, BAIRRONFE, ESTADONFE, CODCIDADENFE, "
        "CEPNFE) VALUES ('00100001', 'RUA DAS FLORES', '12', 'CENTRO', 'SP', '50308', '01310100') "
        "MATCHING (CODCLIENTE)"));
    {
        // The objects below are built on the same fields and state, so these two and portas are
        // declared first and outlive them. The block ends before the message presenter is
        // unregistered.
        VisaoBench visao;
        TEstadoCadClie estado;
        estado.Opcao = QStringLiteral("A");
        PortasBench portas;
        // Built before the other checks because gerais and relacionados are given members of it.
        TChecagensCamposCliente campos(visao, estado, portas, &banco.cn);
        TChecagensGeraisCliente gerais(visao, estado, portas, &banco.cn, campos.BuscaPorFone);
        TChecagensRelacionadosCliente relacionados(visao, estado, portas, &banco.cn, campos.AmarracaoConfirmada);
        TChecagensEnderecoCliente endereco(visao, estado, &banco.cn);
        TChecagensFiscaisCliente fiscais(visao, estado, &banco.cn);
        TChecagensProdutorRural produtor(visao, estado, &banco.cn);
        TContatosCliente contatos(&banco.cn);
        TContasFiliaisCliente contas(&banco.cn);
        TValidacaoCadClie validacao(campos, gerais, relacionados, endereco, fiscais, produtor);
        // portas is passed twice, once for each of the two interfaces this constructor asks for.
        TRegistroCliente registro(visao, estado, portas, portas, &banco.cn, campos, fiscais, contatos, contas);
        TGravacaoCliente gravacao(visao, estado, portas, &banco.cn, {contatos, contas, campos, relacionados});
        // The contacts hold an option of their own, which has to agree with the one in estado.
        contatos.SetOpcao(estado.Opcao);
        // The customer chosen by its code first, as "&Alteração" asks for it
        // before the fields open (the code's check shows it and stops there).
        visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("00100001"));
        validacao.FValidaDados();
        // The two best times start above any real one; total serves the mean, which is what the
        // target is set on.
        double mostrar = 1e18, ok = 1e18, total = 0;
        int gravadas = 0;
        constexpr int kAlteracoes = 20;
        for (int i = 0; i < kAlteracoes; ++i) {
            QElapsedTimer t;
            t.start();
            // Showing the customer again in each round refills the fields from the database, so a
            // round starts from what the last one saved. It is timed on its own.
            registro.CodigoMostrar = QStringLiteral("00100001");
            registro.PMostraDados();
            mostrar = std::min(mostrar, t.nsecsElapsed() / 1e6);
            // The name differs in each round, from CLIENTE COMPLETO 0 to CLIENTE COMPLETO 19, so
            // each save has a real change to write.
            visao.DefinirTexto(QStringLiteral("Nome"), QStringLiteral("CLIENTE COMPLETO %1").arg(i));
            // Restarted here, so the OK does not include showing the customer or setting the name.
            t.restart();
            bool gravou = false;
            // A failed check skips both the copy and the save. The round still adds its short time
            // to the mean but does not count as saved.
            if (validacao.FValidaDados()) {
                TDadosCadClie dados;
                registro.PGravaDados(dados);
                gravou = gravacao.PGravaCliente(dados);
            }
            const double ms = t.nsecsElapsed() / 1e6;
            gravadas += gravou ? 1 : 0;
            ok = std::min(ok, ms);
            total += ms;
        }
        // Read back from the table to print what was really stored; when all the rounds save, it
        // ends in 19.
        const QString nome = db::PrimeiroValor(&banco.cn, QStringLiteral(
                                                   "SELECT NOME FROM CLIENTE WHERE CODCLIENTE = '00100001'"))
                                 .toString();
        // All 20 saves must have succeeded as well: rounds refused early are quick, and their mean
        // alone would look like a good result.
        const bool dentroOk = gravadas == kAlteracoes && total / kAlteracoes < 300;
        dentro = dentro && dentroOk;
        std::printf("%-32s %d de %d gravadas (%s): melhor %.1f ms, média %.1f ms (alvo < 300 ms)%s\n",
                    "OK de uma alteração", gravadas, kAlteracoes, qPrintable(nome.trimmed()), ok,
                    total / kAlteracoes, dentroOk ? "" : "  ACIMA DO ALVO");
        // Printed for information; it has no target and does not touch the exit code.
        std::printf("%-32s melhor %.1f ms\n", "Mostrar o cliente", mostrar);
    }
    // mensagens is destroyed before banco, whose destructor still frees the session and the
    // parameters, so the registry must not keep a pointer to it until then.
    Registro<IApresentadorMensagens>::registrar(nullptr);
    // A missed target gives exit code 1, so a script can tell without reading the report.
    return dentro ? 0 : 1;
}
