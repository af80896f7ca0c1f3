/*
 * Checks the exit authorisation drawn page by page, from its formatting helpers to its printing
 * through TSaidaPedidosBO. Carregar gathers the data of an order, the TImpressaoSaidaPedido built
 * from it splits the items into pages, and Texto gives the drawn text in order for comparison. The
 * fixture stores one order of type 66 for an occasional customer, with three items, and sets the
 * logged-in branch in ValoresLogin, a state shared with other tests and therefore reset in
 * TearDown. The last test replaces the desktop's print with a recorder, so that tray, mode and
 * print count can be checked without a printer.
 */
#include "sales/prints/impressao_saida_pedido.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "printing/impressao_desenhada.h"
#include "sales/exitauth/saida_pedidos_bo.h"
#include "support/banco_teste.h"
#include "core/funcoes/excecao.h"


#include <gtest/gtest.h>

namespace teste_sales_prints_impressao_saida_pedido_test {

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ImpressaoSaidaPedidoRotinas, TelefoneTipoDeImagemELinhaDaLista)
{
    // The number of digits picks the format: 8 or 9 without area code, 10 or 11 with it, 12 with
    // the country code too. Seven digits give an empty text, and so do 11 digits whose third is
    // not 9, as in 41888887777.
    const QList<QPair<QString, QString>> fones{{u"(41) 3333-4444"_s, u"(41) 3333-4444"_s},
                                               {u"41988887777"_s, u"(41) 9 8888-7777"_s},
                                               {u"554133334444"_s, u"+55 (41) 3333-4444"_s},
                                               {u"33334444"_s, u"3333-4444"_s},
                                               {u"988887777"_s, u"9 8888-7777"_s},
                                               {u"3333444"_s, {}},
                                               {u"41888887777"_s, {}}};
    for (const auto& [fone, esperado] : fones)
        EXPECT_EQ(TImpressaoSaidaPedido::FFormataTelefoneRelatorio(fone), esperado) << fone.toStdString();

    // The length is passed explicitly because the data holds a zero byte, where a plain C string
    // would end.
    EXPECT_EQ(TImpressaoSaidaPedido::FTipoImagem(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JF", 8)), u"JPEG"_s);
    EXPECT_EQ(TImpressaoSaidaPedido::FTipoImagem(QByteArray("\x89PNG\r\n\x1A\n", 8)), u"PNG"_s);
    EXPECT_EQ(TImpressaoSaidaPedido::FTipoImagem("BM123456"), u"BMP"_s);
    // The same first letters as above, but only 4 bytes: data this short gets no type, even with a
    // known beginning.
    EXPECT_EQ(TImpressaoSaidaPedido::FTipoImagem("BM12"), QString());
    EXPECT_EQ(TImpressaoSaidaPedido::FTipoImagem("GIF89a12"), QString());

    // Lines are counted from 1, so 2 gives the second entry; a number past the end gives an empty
    // text instead of failing.
    EXPECT_EQ(TImpressaoSaidaPedido::FLinhaLista({u"A"_s, u"B"_s}, 2), u"B"_s);
    EXPECT_EQ(TImpressaoSaidaPedido::FLinhaLista({u"A"_s, u"B"_s}, 3), QString());
}

class ImpressaoSaidaPedido : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        ValoresLogin().FilialLogada = u"01"_s;
        banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')"_s);
        banco.executar(u"UPDATE FILIAIS SET NOMEEMPRESA = 'LOJA CENTRO', ENDERECO = 'RUA A, 1', BAIRRO = 'CENTRO', "
                       "CODCIDADE = '00001', CEP = '80000-000', TELEFONE = '4133334444', EMAIL = 'loja@ex.com'"_s);
        // The customer record has no name; the name and address to be printed are those kept for
        // this order in COMPLPEDIDO.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE) VALUES ('99999999', '', '00001')"_s);
        banco.executar(u"INSERT INTO COMPLPEDIDO (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, NOME, ENDERECO) VALUES "
                       "('01', '00000007', '66', 'JOSE EVENTUAL', 'RUA B, 2')"_s);
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"_s);
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO, DATAPEDIDO, "
                       "DATAENTREGA, OBSERVACAO1, NOMETRANSP, PLACATRANSP, CODTRANSPT, PEDIDOSSAIDA, CODVENDEDOR) "
                       "VALUES ('01', '66', '00000007', '99999999', 'S', '2026-12-10', '2026-12-10', 'RETIRA', "
                       "'RAPIDO', 'ABC1234', '0001', '00000010, 00000011', '0001')"_s);
        for (int i = 1; i <= 3; ++i) {
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('00000%1', 'ITEM %1', "
                           "'UN')"_s.arg(i));
            // The placeholder also forms the quantity: \"%1.5\" becomes 1.5, 2.5 and 3.5, so each
            // item can be recognised by its quantity in the printed text.
            banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                           "QUANTIDADE, SEQUENCIA) VALUES ('01', '66', '00000007', '99999999', '00000%1', '0000', "
                           "%1.5, %1)"_s.arg(i));
        }
    }
    // Without this the branch set here would stay logged in for the tests that run afterwards in
    // the same process.
    void TearDown() override { ValoresLogin() = TValoresLogin(); }
};

TEST_F(ImpressaoSaidaPedido, BlocosDeItensPorPaginaNoLeiauteSemMoldura)
{
    const auto dados = TImpressaoSaidaPedido::Carregar(cn.get(), u"00000007"_s, u"01"_s, false);
    // With 2 items per page the three items need two pages, so the first shows \"1/2\" and the
    // third item moves to the second.
    const TImpressaoSaidaPedido impressao(dados, 2, false);
    // Holds the text of the first page only, in drawing order. Parts without data keep their
    // place: the address keeps its separators around the missing district and postal code, and an
    // empty entry follows the city.
    const QStringList esperado{
        u"--- página 1"_s,
        u"LOJA CENTRO"_s,
        u"FILIAL: RUA A, 1 - BAIRRO CENTRO - CURITIBA - PR - CEP: 80000-000"_s,
        u"(41) 3333-4444  loja@ex.com"_s,
        u"00000007"_s,
        u"1/2"_s,
        u"JOSE EVENTUAL"_s,
        u"RUA B, 2 -  - CEP "_s,
        u"CURITIBA - PR"_s,
        u""_s,
        u"00000010, 00000011"_s,
        u"CARLOS"_s,
        u"000001"_s, u"ITEM 1"_s, u"UN"_s, u"1,50"_s,
        u"000002"_s, u"ITEM 2"_s, u"UN"_s, u"2,50"_s,
        u"10/12/2026"_s,
        u"0001 RAPIDO"_s,
        u"ABC1234"_s,
        u"RETIRA"_s,
    };
    const QStringList texto = impressao.Texto();
    // Checked first so that a short result stops the test here, before the comparison of the first
    // page.
    ASSERT_GE(texto.size(), esperado.size());
    EXPECT_EQ(texto.mid(0, esperado.size()), esperado);
    EXPECT_EQ(impressao.Paginas().size(), 2);
    EXPECT_TRUE(texto.contains(u"2/2"_s));
    EXPECT_TRUE(texto.contains(u"3,50"_s));
}

TEST_F(ImpressaoSaidaPedido, MatrizMostraAPrimeiraFilialOuSomenteAMatriz)
{
    // Turns the branch on file into the head office 00, which leaves no other branch whose address
    // could be shown; the order header moves with it, while COMPLPEDIDO stays under 01.
    banco.executar(u"UPDATE FILIAIS SET CODEMPRESA = '00'"_s);
    banco.executar(u"UPDATE PEDIDOC SET CODEMPRESA = '00'"_s);
    ValoresLogin().FilialLogada = u"00"_s;
    auto dados = TImpressaoSaidaPedido::Carregar(cn.get(), u"00000007"_s, u"01"_s, true);
    EXPECT_EQ(dados.FilialEndereco, u"SOMENTE A MATRIZ CADASTRADA."_s);
    const QStringList texto = TImpressaoSaidaPedido(dados, 8, true).Texto();
    EXPECT_TRUE(texto.contains(u"MATRIZ"_s));
    // The occasional customer's copy is read under the branch given.
    EXPECT_TRUE(texto.contains(u"Cliente: JOSE EVENTUAL"_s));

    // Once another branch exists, the head office shows that branch's address instead of the
    // notice, though Carregar is still given 01.
    banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ENDERECO, BAIRRO, CODCIDADE, CEP) VALUES "
                   "('02', 'LOJA BAIRRO', 'RUA C, 3', 'BATEL', '00001', '80400-000')"_s);
    dados = TImpressaoSaidaPedido::Carregar(cn.get(), u"00000007"_s, u"01"_s, true);
    EXPECT_EQ(dados.CodFilial, u"02"_s);
    EXPECT_EQ(dados.FilialEndereco, u"FILIAL: RUA C, 3 - BAIRRO BATEL - CURITIBA - PR - CEP: 80400-000"_s);
}

TEST_F(ImpressaoSaidaPedido, ContaAsVezesImpressas)
{
    // SetUp stores the header without VEZESIMPRESSO, so the first call must count from nothing to
    // 1 and the second reach 2.
    TImpressaoSaidaPedido::PIncrementaVezesImpresso(cn.get(), u"01"_s, u"00000007"_s, u"99999999"_s);
    TImpressaoSaidaPedido::PIncrementaVezesImpresso(cn.get(), u"01"_s, u"00000007"_s, u"99999999"_s);
    TSQLQuery q(cn.get());
    q.SQL() << u"SELECT VEZESIMPRESSO FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s;
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
}

// What the tray printer's print handed to the desktop.
class ImpressaoDesenhadaFalsa : public IImpressaoDesenhada {
public:
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override { registra(u"V"_s, Titulo, Paginas, {}); }
    void Imprimir(const QString& Titulo, const Desenho& Paginas, const QString& Bandeja, bool Todas) override
    {
        // Thrown before anything is recorded, so a refused print leaves no entry in chamadas.
        if (!falha.isEmpty())
            throw Exception(falha);
        registra(Todas ? u"I*"_s : u"I"_s, Titulo, Paginas, Bandeja);
    }
    QStringList chamadas;
    QString falha;

private:
    void registra(const QString& Modo, const QString& Titulo, const Desenho& Paginas, const QString& Bandeja)
    {
        // Each call becomes \"mode|title|tray|páginas\", where the last part is there only if a
        // drawing was really handed over. \"I*\" would mean that the tray feeds all pages, \"I\"
        // just the first.
        chamadas << u"%1|%2|%3|%4"_s.arg(Modo, Titulo, Bandeja, Paginas ? u"páginas"_s : QString());
    }
};

// With the tray printer the authorisation prints by its page layout: the
// tray of the parameters feeds the first page ("Padrão" leaves the
// printer's), "V" previews, each print is counted; without the desktop's
// print, or when the printer refuses, nothing is counted or the cause is
// shown under the report's message.
TEST_F(ImpressaoSaidaPedido, ImpressoraDeBandejaPeloLeiauteDaPagina)
{
    // REIMPRIMEPEDIDO 'S' lets the second and third prints through, although the manager's
    // question below is always answered with false.
    banco.executar(u"UPDATE PARAPED SET UTILIZAIMPRESSORABANDEJA = 'S', BANDEJASAIDAPEDIDO = 'Tray2', "
                   "REIMPRIMEPEDIDO = 'S', QTDEITENSSAIDASPED = 2, FORMPREIMPRESSOSAIDAS = 0"_s);
    const auto vezes = [&] {
        TSQLQuery q(cn.get());
        q.SQL() << u"SELECT VEZESIMPRESSO FROM PEDIDOC WHERE TIPOPEDIDO = '66'"_s;
        q.Open();
        return q.Fields(0).AsInteger();
    };
    QString destino = u"I"_s;
    // The destination is captured by reference, so assigning destino later changes the answer
    // given to the next print.
    const TPerguntasImpressao perguntas{[&destino](bool) { return destino; }, [](const QString&) { return false; }};
    TSaidaPedidosBO bo(cn.get());
    bo.PCarregaParametros();
    // No desktop print is registered yet, so the call has to throw, and the order must stay
    // uncounted.
    EXPECT_THROW(bo.PImprimePedido(u"00000007"_s, {}, {}, perguntas), std::exception);
    EXPECT_EQ(vezes(), 0);

    ImpressaoDesenhadaFalsa saida;
    // Declared after saida and so destroyed before it, which keeps the registered object alive for
    // as long as the replacement stands.
    const Registro<IImpressaoDesenhada>::Substituicao registro(&saida);
    EXPECT_TRUE(bo.PImprimePedido(u"00000007"_s, {}, {}, perguntas, {}, u"01"_s));
    destino = u"V"_s;
    EXPECT_TRUE(bo.PImprimePedido(u"00000007"_s, {}, {}, perguntas));
    banco.executar(u"UPDATE PARAPED SET BANDEJASAIDAPEDIDO = 'Padrão'"_s);
    // The parameters are loaded again so that bo works with the tray just changed.
    bo.PCarregaParametros();
    destino = u"I"_s;
    EXPECT_TRUE(bo.PImprimePedido(u"00000007"_s, {}, {}, perguntas));
    EXPECT_EQ(saida.chamadas, (QStringList{u"I|Saídas/Pedidos|Tray2|páginas"_s, u"V|Saídas/Pedidos||páginas"_s,
                                           u"I|Saídas/Pedidos||páginas"_s}));
    // Three prints went through and each counted, the preview included; the attempt that threw did
    // not.
    EXPECT_EQ(vezes(), 3);

    saida.falha = u"A impressora recusou a impressão: sem papel"_s;
    // Caught by hand because the text matters too: the report's own message comes first, then the
    // printer's cause after a \\r. ADD_FAILURE fails the test if nothing is thrown.
    try {
        bo.PImprimePedido(u"00000007"_s, {}, {}, perguntas);
        ADD_FAILURE() << "a recusa da impressora não chegou";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), u"Houve um problema ao montar o relatório de Saídas/Pedidos.\r"
                                 "A impressora recusou a impressão: sem papel"_s);
    }
}

}  // namespace

}  // namespace teste_sales_prints_impressao_saida_pedido_test
