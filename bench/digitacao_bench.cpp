// The invoice entry form's engine on a document of 300 items, on the
// embedded engine and a new database, over the recording fake screen:
//   (a) the OK of the 300th item (the item checks and its save);
//   (b) the header display of the stored document with its 300 items;
//   (c) the deletion of the document with its 300 items;
//   (d) "Faturar" of the document up to the hand-over to the issuing form.
// Prints the median and the slowest of several runs and the statements run
// per item.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target digitacao_bench
//   build-bench/bench/digitacao_bench
#include "banco_novo_bench.h"
#include "login_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "invoicing/entryform/visao_falsa.h"

#include "core/db/comando.h"
#include "core/funcoes/apresentador_mensagens.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/commands/exclusao_dig_em_nf.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/engine/formulario_fatura.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Enters one 300-item document through the real entry engine and times four steps on it, with SQL
// used only to seed, reset and check. main seeds the catalogue, lets Digitacao drive the engine's
// field exits and buttons over a fake view, and keeps the order number in kPedido for all later
// steps. The steps share that document, so billing runs before deletion, which consumes it. Each
// timing is followed by a check of row counts, raised messages or the fake issuing form, so a
// refused step is not reported as a fast one.
constexpr int kItens = 300;
constexpr int kVezesItem = 7;
constexpr int kVezesExibicao = 11;
constexpr int kVezesExclusao = 5;
constexpr int kVezesFaturamento = 5;
// Empty until main has saved the header; every later query, selection and copy is built from it,
// so nothing may use it before then.
QString kPedido;  // the number the header took

// Limite is only printed text: nothing compares the median with it, and a slow run does not change
// the exit code. Itens is the divisor of the statement count, so 900 statements over 300 items
// print as 3.0 per item. The single-item step passes 1, which makes both figures equal.
void imprimir(const char* Titulo, const Tempos& T, const char* Limite, int Itens)
{
    std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   (limite %s)   %.1f comandos por item (%.0f no total)\n",
                Titulo, T.mediana, T.pior, Limite, T.comandos / Itens, T.comandos);
    // Flushed at once, so that a result already measured shows while the next long step runs, also
    // when the output goes to a pipe.
    std::fflush(stdout);
}

// The issuing form as the billing start sees it: whether it was shown.
class FaturaFalsa : public IFormularioFatura {
public:
    void PDefineDocumento(TDigitacaoEmissaoNfBO&) override {}
    void SetVlrNota(double) override {}
    void SetVlrNotaSomenteLeitura(bool) override {}
    void DescontoPercExit() override {}
    void SetTipoFrete(int) override {}
    QStringList DadosAdic() const override { return {}; }
    void SetDadosAdic(const QStringList&) override {}
    void setBaseNotas(TSQLConnection*) override {}
    bool FFaturando() const override { return false; }
    void PImprimePedidoTabulado(const TPedidoImpressao&, TPrintFast&, bool) override {}
    // The one call that leaves a trace; main reads aberta to tell whether billing got as far as
    // the hand-over.
    void Show() override { aberta = true; }
    void Close() override {}
    bool aberta = false;
};

// Branch 01 in SP with its fiscal period open, automatic order numbers and
// the audit log; the sale operation 007, the seller 0012, the client
// 00000001 and kItens goods products.
void gravarCadastros(BancoNovoBench& Banco)
{
    // UPDATE OR INSERT with MATCHING works whether or not the new database already brings the row;
    // a plain INSERT would fail on a duplicate key.
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO, ESTADO, "
                                  "CGC, ABERTOINIFISC, ABERTOFIMFISC) VALUES ('01', 'LOJA', 'N', 'SP', "
                                  "'11222333000181', '2026-12-01', '2026-12-31') MATCHING (CODEMPRESA)"));
    // An UPDATE without WHERE relies on the parameter row being there already: on an empty table
    // it would change nothing and raise no error.
    Banco.executar(QStringLiteral("UPDATE PARAFAT SET NUMERARPEDAUTO = 'S'"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18) MATCHING (ESTADO)"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') "
                                  "MATCHING (CODEMPRESA)"));
    Banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                                  "'2026-12-31 23:59:59')"));
    Banco.executar(QStringLiteral("UPDATE PARACAD SET USARLOG = 'S', USARDESCMAXPROD = 'N'"));
    Banco.executar(QStringLiteral(
        "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO, GERAREC, ICMS, IPI, ATUALEST, "
        "DEVVENDA, DEVCMP, GERALIVROS, SUBSTRIBMANUAL, NAOGERAPISCOFINS) VALUES ('007', 'VENDA', '2', '5102', '', "
        "'S', 'S', 'S', 'N', 'N', 'N', 'N', '1', 'N', 0)"));
    Banco.executar(QStringLiteral(
        "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0012', 'CARLOS', 'S', 3)"));
    Banco.executar(QStringLiteral(
        "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, ESTADO, ESTADOENT, TIPOCLIENTE, PESSOA_FJ, "
        "CGCCPF, INSCEST, CODCIDADE) VALUES ('00000001', 'MARIA', 'S', 'N', 'SP', 'SP', '1', 'F', '52998224725', '', "
        "'00001')"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', "
                                  "'SAO PAULO', 'SP') MATCHING (CODCIDADE)"));
    Banco.executar(QStringLiteral("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '22011000')"));
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000') MATCHING (CODTRIBUT)"));
    Banco.executar(
        QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA') MATCHING (CFOP)"));
    // Joins the tax code and the CFOP written just above. They are also the values the run uses:
    // operation 007 carries 5102 and digitarItem types 000.
    Banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')"));
    // Codes are padded to six digits, 1 giving 000001 and 300 giving 000300. digitarItem builds
    // its codes in the same way, so the two formats must change together. The single arg fills
    // both places of %1, the code and the description.
    for (int i = 1; i <= kItens; ++i)
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, TIPOPROD, CODCLASFIS, GRADE, "
                                      "UNIDADESAIDA, UNIDADEENT, PESO, PRECO, DESCONTOMAXIMO, CONTROLELOTE, "
                                      "CONTROLESERIE, CODTRIBUT00) VALUES ('%1', 'AGUA %1', 'S', 'R', '01', 0, 'UN', "
                                      "'UN', 0.5, 10, 100, 'N', 'N', '000')")
                           .arg(i, 6, 10, QLatin1Char('0')));
    for (int i = 1; i <= kItens; ++i)
        Banco.executar(QStringLiteral("INSERT INTO PRODUTODETALHE (CODPROD) VALUES ('%1')").arg(i, 6, 10, QLatin1Char('0')));
}

// The form on the new database, as the item section leaves it after the
// header was saved.
class Digitacao {
public:
    explicit Digitacao(TSQLConnection* Conexao) : motor(visao, Conexao)
    {
        // Set directly on the engine. The state must agree with the SP written for the branch in
        // gravarCadastros.
        motor.Quadro().DefinirNivelAcesso(QStringLiteral("3"));
        motor.GravacaoCab().DefinirUFEmpresa(QStringLiteral("SP"));
    }

    // F2, the header typed field by field, OK: the new order and its items open.
    void novoCabecalho()
    {
        motor.Quadro().BtIncCabClick();
        // a sale: no returned order
        visao.Mostrar(QStringLiteral("TipoPedidoDevol"), false);
        visao.Mostrar(QStringLiteral("CodPedidoDevol"), false);
        motor.Quadro().DefinirUltimaTecla(13);
        // The three codes must exist in the catalogue written by gravarCadastros. Each exit
        // handler runs before the next field is typed, as it would for a user moving through the
        // form.
        digitar("CodOper", "007", [this] { motor.Cabecalho().CodOperExit(); });
        digitar("CodCliente", "00000001", [this] { motor.Cabecalho().CodClienteExit(); });
        digitar("CodVendedor", "0012", [this] { motor.Cabecalho().CodVendedorExit(); });
        visao.foco = QStringLiteral("BtOkCab");
        motor.GravacaoCab().BtOkCabClick();
        // the form clicks Itens
        motor.Quadro().BtDownClick();
    }

    // The item of that number typed on the panel, ready for OK.
    void digitarItem(int Numero)
    {
        // A new item is started only when no item operation is open; a panel still open after the
        // previous OK is typed into as it stands.
        if (motor.Quadro().OpcaoItem().isEmpty())
            motor.Quadro().BtIncItemClick();
        motor.Quadro().DefinirUltimaTecla(13);
        // The temporary string behind qPrintable lives until the whole call ends, so the pointer
        // stays valid while digitar copies it and runs the exit handler.
        digitar("CodProd", qPrintable(QStringLiteral("%1").arg(Numero, 6, 10, QLatin1Char('0'))),
                [this] { motor.Itens().CodProdExit(); });
        digitar("Quantidade", "2", [this] { motor.Itens().QuantidadeExit(); });
        digitar("AliqIcm", "18", [this] { motor.Itens().AliqIcmExit(); });
        // The base agrees with the rest of the item: 2 units at the catalogue price of 10 make 20.
        // The rate of 18 typed before it is the one stored for SP.
        digitar("BaseIcm", "20", [this] { motor.Itens().BaseIcmExit(); });
        digitar("CT", "000", [this] { motor.ImpostosItem().CTExit(); });
        // These two fields have no exit handler to run here, so only their text and the focus
        // change.
        digitar("CSTPis", "07", [] {});
        digitar("CSTCofins", "07", [] {});
        visao.foco = QStringLiteral("BtOkItem");
    }
    // Kept apart from digitarItem so that the typing can be preparation and the click alone the
    // measured step.
    void confirmarItem() { motor.GravacaoItem().BtOkItemClick(); }

    // Must stay declared before motor, which is constructed with it: members are built in this
    // order and destroyed in reverse, so the view outlives the engine.
    VisaoDigEmNfFalsa visao;
    TMotorDigEmNf motor;

private:
    void digitar(const char* Campo, const char* Texto, const std::function<void()>& Saida)
    {
        // The focus and text are in place before the exit handler runs, so a handler that asks the
        // view finds the new value and not the previous one.
        const QString campo = QLatin1String(Campo);
        visao.foco = campo;
        visao.textos[campo] = QLatin1String(Texto);
        Saida();
    }
};

// Reads the first column of the first row, so the query must return a row; SELECT COUNT(*) returns
// one even when nothing matches.
int contar(TSQLConnection& Cn, const QString& Sql)
{
    TSQLQuery q(&Cn);
    q.SQL() << Sql;
    q.Open();
    return q.Fields(0).AsInteger();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Declared before the other locals and therefore destroyed after them, so the database is
    // still there while they are torn down.
    BancoNovoBench banco(QStringLiteral("DIGITACAO.FDB"));
    gravarCadastros(banco);
    Mensagens mensagens;
    const LoginBench login;
    RegistrarVinculosCSTCFOP();
    RegistrarDocumentosDav();
    // The stock object is a singleton that destruirInstancia frees at the end. The empty deleter
    // keeps the shared_ptr from deleting it a first time when the last copy goes.
    TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
        return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
    });
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();

    // Held by pointer because the deletion step replaces the whole form before each run.
    auto form = std::make_unique<Digitacao>(conexao);
    form->novoCabecalho();
    if (!form->motor.Quadro().EmItens()) {
        std::fprintf(stderr, "o cabeçalho não foi gravado\n");
        return 1;
    }
    // Automatic numbering chose the number, so it is read back from the engine and not assumed.
    kPedido = form->motor.PedidoC()->GetCodpedido();

    // (a) The 299 items before, then the 300th typed, confirmed and taken
    // away again for the next run.
    QElapsedTimer total;
    total.start();
    // Stops at 299, leaving the last item to the measured step. Progress goes to stderr every 50
    // items, which keeps stdout to the results.
    for (int i = 1; i < kItens; ++i) {
        form->digitarItem(i);
        form->confirmarItem();
        if (i % 50 == 0) {
            std::fprintf(stderr, "%d itens em %.1f s\n", i, total.elapsed() / 1000.0);
            std::fflush(stderr);
        }
    }
    const QString contaItens = QStringLiteral("SELECT COUNT(*) FROM PEDIDOI WHERE CODPEDIDO = '%1'").arg(kPedido);
    if (contar(banco.cn, contaItens) != kItens - 1 || mensagens.quantas > 0) {
        std::fprintf(stderr, "os itens não foram gravados (%d)\n", contar(banco.cn, contaItens));
        return 1;
    }
    const Tempos item = medir(
        kVezesItem,
        [&] {
            // On the first run there is no such row and the DELETE does nothing; later it removes
            // the item the previous run saved. Each run thus confirms item 300 on a stored
            // document of 299, and the last one leaves the full 300 that the next steps need.
            banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPEDIDO = '%1' AND ID_ITEM = %2")
                               .arg(kPedido)
                               .arg(kItens));
            form->digitarItem(kItens);
        },
        [&] { form->confirmarItem(); });
    if (contar(banco.cn, contaItens) != kItens || mensagens.quantas > 0) {
        std::fprintf(stderr, "o item %d não foi gravado\n", kItens);
        return 1;
    }
    imprimir("OK do 300º item (BtOkItemClick)", item, "100 ms", 1);

    // (b) The stored document shown again with its items.
    const Tempos exibicao = medir(
        kVezesExibicao, [] {},
        [&] {
            form->motor.GravacaoCab().FMontaSqlPedidoC(QStringLiteral("01"), QStringLiteral("51"),
                                                       digEmNf::CodPedido(kPedido));
            form->motor.GravacaoCab().PMostraDadosCab();
        });
    imprimir("Exibição do cabeçalho com 300 itens (PMostraDadosCab)", exibicao, "500 ms", kItens);
    // Tests only that the variable is set, even to an empty value. The step is repeated outside
    // medir, so the figures already printed are not affected.
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("Exibição do cabeçalho", 12, [&] {
            form->motor.GravacaoCab().FMontaSqlPedidoC(QStringLiteral("01"), QStringLiteral("51"),
                                                       digEmNf::CodPedido(kPedido));
            form->motor.GravacaoCab().PMostraDadosCab();
        });

    // (d) Faturar from header consultation up to the hand-over.
    FaturaFalsa fatura;
    // The registered function holds a reference to a local, so the registration is cleared again
    // as soon as the billing runs are over.
    Registro<TAbreFormularioFatura>::registrar([&fatura]() -> IFormularioFatura& { return fatura; });
    const Tempos faturamento = medir(
        kVezesFaturamento,
        [&] {
            // Reset before each run, so a form shown by an earlier run cannot vouch for a later
            // one that never reached it.
            fatura.aberta = false;
            form->motor.GravacaoCab().FMontaSqlPedidoC(QStringLiteral("01"), QStringLiteral("51"),
                                                       digEmNf::CodPedido(kPedido));
            form->motor.Quadro().VoltaConsCab();
        },
        [&] { form->motor.Faturamento().BtFatCabClick(); });
    // The argument order differs from medir: here the step comes first and its preparation last.
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados(
            "Faturar", 15, [&] { form->motor.Faturamento().BtFatCabClick(); },
            [&] {
                form->motor.GravacaoCab().FMontaSqlPedidoC(QStringLiteral("01"), QStringLiteral("51"),
                                                           digEmNf::CodPedido(kPedido));
                form->motor.Quadro().VoltaConsCab();
            });
    Registro<TAbreFormularioFatura>::registrar({});
    // A failure here is only reported and the deletion still runs. The message count is then
    // zeroed, or messages left from billing would fail the check after the deletion.
    if (fatura.aberta && mensagens.quantas == 0)
        imprimir("Faturar do documento de 300 itens até o formulário de emissão (BtFatCabClick)", faturamento,
                 "3000 ms", kItens);
    else
        std::fprintf(stderr, "o faturamento não chegou ao formulário de emissão\n");
    mensagens.quantas = 0;

    // (c) The deletion of the whole document; each run deletes a copy of
    // the document the form entered.
    const auto colunas = [&](const QString& Tabela) {
        // Takes the columns from Firebird's system table, so the copy follows the schema without a
        // list to maintain. The names there are padded with blanks, hence the TRIM, and the table
        // name must be given in upper case, as it is stored.
        TSQLQuery q(&banco.cn);
        q.SQL() << QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                  "'%1' ORDER BY RDB$FIELD_POSITION")
                       .arg(Tabela);
        q.Open();
        QStringList c;
        for (; !q.Eof(); q.Next())
            c << q.Fields(0).AsString();
        return c;
    };
    const auto copia = [&](const QString& Tabela, const QString& De, const QString& Para) {
        const QStringList c = colunas(Tabela);
        QStringList valores = c;
        // The SELECT list is the column list with the order number replaced by a literal: columns
        // A, CODPEDIDO become A, '00000999'. The table must have a CODPEDIDO column, otherwise
        // indexOf gives -1 and the index is invalid.
        valores[c.indexOf(QStringLiteral("CODPEDIDO"))] = QStringLiteral("'%1'").arg(Para);
        banco.executar(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE CODPEDIDO = '%4'")
                           .arg(Tabela, c.join(QLatin1Char(',')), valores.join(QLatin1Char(',')), De));
    };
    // Must differ from kPedido: each preparation deletes the rows of kPedido and copies them back
    // from this template.
    const QString modelo = QStringLiteral("00000999");
    copia(QStringLiteral("PEDIDOC"), kPedido, modelo);
    copia(QStringLiteral("PEDIDOI"), kPedido, modelo);
    const Tempos exclusao = medir(
        kVezesExclusao,
        [&] {
            // Clears what is left under the number, which on the first run is the entered document
            // itself, so the copy meets no existing rows. Items go before their header and come
            // back after it, so no item is ever without one.
            banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPEDIDO = '%1'").arg(kPedido));
            banco.executar(QStringLiteral("DELETE FROM PEDIDOC WHERE CODPEDIDO = '%1'").arg(kPedido));
            copia(QStringLiteral("PEDIDOC"), modelo, kPedido);
            copia(QStringLiteral("PEDIDOI"), modelo, kPedido);
            // A fresh form carries nothing over from the previous deletion. The new one is built
            // before the old one is destroyed, so both exist for a moment on the same connection.
            form = std::make_unique<Digitacao>(conexao);
            form->motor.GravacaoCab().FMontaSqlPedidoC(QStringLiteral("01"), QStringLiteral("51"),
                                                       digEmNf::CodPedido(kPedido));
            form->motor.Quadro().VoltaConsCab();
        },
        [&] { form->motor.Exclusao().PExcluiCab(true); });
    // The copies take the original number, so the query made for the entry step still counts the
    // right rows; it must now find none.
    if (contar(banco.cn, contaItens) != 0 || mensagens.quantas > 0) {
        std::fprintf(stderr, "o documento não foi excluído (%d itens)\n", contar(banco.cn, contaItens));
        return 1;
    }
    imprimir("Exclusão do documento de 300 itens (PExcluiCab)", exclusao, "3000 ms", kItens);

    // The form goes first, while the singletons its engine works with still exist; the stock
    // factory is cleared last, once no item object is left to call it.
    form.reset();
    RemoverDocumentosDav();
    TEstoqueBO::destruirInstancia();
    TItemBO::destruirInstancia();
    TItemBO::DefinirEstoque({});
    return 0;
}
