#include "lancamento_trocas_teste.h"

#include "access/sessao/sessao.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "printing/impressao_desenhada.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/impressao_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace teste_sales_exchanges_impressao {

// The preview: the titles shown and the exports offered (the pages are
// drawn by the screens' tests, which have a GUI application).
class PreviaTrocasFalsa : public IImpressaoDesenhada {
public:
    QStringList titulos;
    QStringList exportacoes;
    int vezes = 0;
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override { VisualizarComExportacoes(Titulo, Paginas, {}); }
    void VisualizarComExportacoes(const QString& Titulo, const Desenho& Paginas,
                                  const QList<TExportacao>& Exportacoes) override
    {
        titulos << Titulo;
        for (const TExportacao& e : Exportacoes)
            exportacoes << e.Legenda;
        (void)Paginas;
        ++vezes;
    }
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override {}
};

// Branch "02" in Curitiba, the customer, an exchange "00000042" of
// 15/03/2026 of that branch with two lines of the invoice 00000123 (type
// 51), the cash paid out for it and the ten installments abated of that
// invoice's receivable (the third partly paid, the tenth settled).
class ImpressaoTrocasTeste : public LancamentoTrocasTeste {
protected:
    PreviaTrocasFalsa previa;
    std::unique_ptr<Registro<IImpressaoDesenhada>::Substituicao> registro;
    TTroca_cab troca;

    void SetUp() override
    {
        LancamentoTrocasTeste::SetUp();
        registro = std::make_unique<Registro<IImpressaoDesenhada>::Substituicao>(&previa);
        for (const char* sql : {
                 "INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', 'PR')",
                 "INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, ESTADO, "
                 "CODCIDADE) VALUES ('02', 'LOJA DOIS LTDA', '12345678000199', 'RUA XV', '100', 'SALA 2', 'CENTRO', "
                 "'PR', '00001')",
                 "INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA SILVA')",
                 "INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, HISTORICO, VALORMOV, DC) "
                 "VALUES (1, '02', '001', '2026-03-15', 'SAIDA TROCA nº 00000042', 30, 'D')",
             })
            executar(QString::fromUtf8(sql));
        // Installments 10 to 1, so that the order printed is the receipt's own.
        for (int parcela = 10; parcela >= 1; --parcela)
            executar(u"INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, SITUACAO, "
                     "VALORDOCTO, VALORORIGABATIMENTO) VALUES ('02', '00000001', 'DP', '000123-%1', '5100000123', "
                     "'%2', %3, 10)"_s.arg(parcela).arg(parcela == 3 ? u"6"_s : parcela == 10 ? u"2"_s : u"1"_s).arg(parcela == 3 ? 4 : 0));
        troca.SetIdtroca(u"00000042"_s);
        troca.SetCodempresa(u"02"_s);
        troca.SetData(QDateTime(QDate(2026, 3, 15), QTime()));
        troca.SetCodcliente(u"00000001"_s);
        troca.SetUsuario(u"VENDEDOR1"_s);
    }
    void TearDown() override
    {
        registro.reset();
        LancamentoTrocasTeste::TearDown();
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessao);
    }
    void abre()
    {
        cria();
        ctx().RelerParamTrocas();
        ctx().cdsTrocas.CreateDataSet();
        ctx().FTotalTroca = 130;
    }
    void linha(const QString& CodProd, const QString& Descricao, const QString& Grade, const QString& DescGrade,
               double Qtde, double Valor, const QString& Documento, const QString& Justificativa = {})
    {
        TClientDataSet& t = ctx().cdsTrocas;
        const int idComp = t.RecordCount() + 1;
        t.Append();
        const auto f = [&t](const char* Nome, const QVariant& V) { t.FieldByName(QString::fromLatin1(Nome)).SetValue(V); };
        f("Codprod", CodProd);
        f("Descricao", Descricao);
        f("Codgrade", Grade);
        f("DescGrade", DescGrade);
        f("Unidade", u"UN"_s);
        f("Qtdetroca", Qtde);
        f("Valor", Valor);
        f("Documentoorig", Documento);
        f("Tipodoctoorig", Documento.isEmpty() ? QString() : u"51"_s);
        f("Codemporig", Documento.isEmpty() ? QString() : u"01"_s);
        f("Cliente", Documento.isEmpty() ? QString() : u"00000001"_s);
        f("DescMotivo", u"DEFEITO"_s);
        f("Justificativa", Justificativa);
        f("IdComp", idComp);
        f("ComDoctoOrigem", !Documento.isEmpty());
        t.Post();
    }
    QStringList texto() const { return impressaoTrocas::Texto(motor->Impressao().UltimaImpressao()); }
};

// The receipt of a reprint, line by line: the exchange's own branch in the
// header, the lines, the cash paid out, the abated total and the ten
// installments in their order.
TEST_F(ImpressaoTrocasTeste, ComprovanteReimpresso)
{
    abre();
    ctx().FGeraCredito = true;
    linha(u"000001"_s, u"CAMISA"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 2, 100, u"00000123"_s);
    linha(u"000002"_s, u"CALCA"_s, u"0001"_s, u"0001 - AZUL"_s, 1, 30, u"00000123"_s);
    motor->Impressao().PImprimeComprovante(troca, true);

    EXPECT_THAT(dialogos.textos(), ElementsAre(u" Os valores em aberto dos documentos liquidados apresentados na "
                                               u"reimpressão são com base na data atual."_s));
    EXPECT_THAT(previa.titulos, ElementsAre(u"DOCUMENTO DE TROCA"_s));
    EXPECT_THAT(previa.exportacoes, ElementsAre(u"Exportar PDF"_s));
    EXPECT_EQ(motor->Impressao().UltimaImpressao().Paginas.size(), 1);
    QStringList esperado = {
        u"--- página 1"_s,
        u"LOJA DOIS LTDA"_s,
        u"CNPJ: 12345678000199"_s,
        u"RUA XV, 100, SALA 2, CENTRO - CURITIBA/PR"_s,
        u"----"_s,
        u"DOCUMENTO DE TROCA"_s,
        u"----"_s,
        u"CÓDIGO DA TROCA: 00000042"_s,
        u"DATA: 15/03/2026"_s,
        u"CLIENTE: 00000001 - MARIA SILVA"_s,
        u"***REIMPRESSÃO***"_s,
        u"ITENS TROCADOS"_s,
        u"000001  CAMISA"_s,
        u"Qtde.: "_s, u"2"_s, u"UN"_s,
        u"Doc. Origem: 00000123  Tipo: 51"_s,
        u"000002  CALCA  0001 - AZUL"_s,
        u"Qtde.: "_s, u"1"_s, u"UN"_s,
        u"Doc. Origem: 00000123  Tipo: 51"_s,
        u"GEROU CRÉDITO: "_s, u"Sim"_s,
        u"VALOR TOTAL: R$ "_s, u"130,00"_s,
        u"SAÍDA DE CAIXA GERADO:"_s, u"30,00"_s,
        u"RECEBER ABATIDO:"_s, u"86,00"_s,
        u"----"_s,
        u"CURITIBA, 15 de março de 2026."_s,
        u"DOCUMENTOS LIQUIDADOS"_s,
        u"DOCUMENTO"_s, u"TD"_s, u"Vlr. Orig"_s, u"Vlr. Aberto"_s, u"LIQ."_s,
    };
    for (int parcela = 1; parcela <= 10; ++parcela)
        esperado << u"000123-%1"_s.arg(parcela) << u"DP"_s << u"10,00"_s << (parcela == 3 ? u"4,00"_s : u"0,00"_s)
                 << (parcela == 3 ? u"PARCIAL"_s : u"TOTAL"_s);
    EXPECT_THAT(texto(), ElementsAreArray(esperado));
    // The lines were told whether the exchange gave a credit.
    EXPECT_EQ(ctx().cdsTrocas.FieldByName(u"GeraCredito"_s).AsString(), u"Sim"_s);
}

// A line without origin document hides the cash paid out, the abated
// total and the liquidated documents, even with such rows in the database;
// a first print has no reprint mark.
TEST_F(ImpressaoTrocasTeste, LinhaSemOrigemEscondeCaixaEAbatimento)
{
    abre();
    linha(u"000001"_s, u"CAMISA"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 2, 100, u"00000123"_s);
    linha(u"000003"_s, u"MEIA"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 1, 30, QString());
    motor->Impressao().PImprimeComprovante(troca, false);
    const QStringList t = texto();
    for (const QString& ausente : {u"SAÍDA DE CAIXA GERADO:"_s, u"RECEBER ABATIDO:"_s, u"DOCUMENTOS LIQUIDADOS"_s,
                                   u"000123-1"_s, u"***REIMPRESSÃO***"_s})
        EXPECT_FALSE(t.contains(ausente)) << ausente.toStdString();
    EXPECT_TRUE(t.contains(u"Não"_s));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// The landscape listing: its variables in the header, a justification row
// only for a line that has one, the serials of a serial line; the summary
// says whether the exchange gave a credit.
TEST_F(ImpressaoTrocasTeste, ListagemPaisagem)
{
    abre();
    tela.DefinirTexto(u"vClienteCredito.edCodCliente"_s, u"00000001"_s);
    tela.DefinirTexto(u"vClienteCredito.edMostraCliente"_s, u"MARIA SILVA"_s);
    linha(u"000001"_s, u"CAMISA"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 2, 100, u"00000123"_s, u"Manchada"_s);
    linha(u"000004"_s, u"CELULAR"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 2, 30, u"00000123"_s);
    ctx().cdsTrocas.Last();
    ctx().cdsTrocas.Edit();
    ctx().cdsTrocas.FieldByName(u"ControlaSerie"_s).SetValue(u"S"_s);
    ctx().cdsTrocas.Post();
    ctx().cdsComplementos.CreateDataSet();
    for (const char* serie : {"SN1", "SN2"})
        ctx().cdsComplementos.AppendRecord({u"000004"_s, u"0000"_s, u"51"_s, u"00000123"_s, QString(),
                                            QString::fromLatin1(serie), 2, u"S"_s, 0});
    motor->Impressao().PImprimeListagem(troca);

    EXPECT_THAT(previa.titulos, ElementsAre(u"RELATÓRIO DE TROCA"_s));
    const QStringList t = texto();
    for (const QString& presente :
         {u"RELATÓRIO DE TROCA"_s, u"Página: 1/1"_s, u"Empresa: 02 - LOJA DOIS LTDA"_s, u"Número: 00000042"_s,
          u"Cliente para crédito: 00000001 - MARIA SILVA"_s, u"Data/Hora da troca: 15/03/2026"_s,
          u"Usuário responsável: VENDEDOR1"_s, u"000001 - CAMISA"_s, u"Motivo: DEFEITO"_s,
          u"Justificativa: Manchada"_s, u"Série(s):"_s, u"000004 - SN1"_s, u"000004 - SN2"_s, u"Não"_s, u"130,00"_s})
        EXPECT_TRUE(t.contains(presente)) << presente.toStdString();
    EXPECT_EQ(t.count(u"Série(s):"_s), 1);
    EXPECT_EQ(t.filter(u"Justificativa: "_s).size(), 1);
    EXPECT_EQ(t.indexOf(u"000004 - SN1"_s) - t.indexOf(u"Série(s):"_s), 1);
}

// The half sheet carries the signature lines and no customer column.
TEST_F(ImpressaoTrocasTeste, ListagemMeiaFolha)
{
    abre();
    linha(u"000001"_s, u"CAMISA"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 2, 100, u"00000123"_s);
    motor->Impressao().PImprimeListagemMeiaFolha(troca);
    const QStringList t = texto();
    EXPECT_TRUE(t.contains(u"Ass. Conferente"_s));
    EXPECT_TRUE(t.contains(u"Ass. Responsável"_s));
    EXPECT_EQ(t.count(u"Data.:"_s), 2);
    EXPECT_FALSE(t.contains(u"Cliente"_s));
    EXPECT_FALSE(t.contains(u"Usuário responsável: VENDEDOR1"_s));
}

// The credit question of print mode reads CREDITOS of the branch, the
// exchange and the customer.
TEST_F(ImpressaoTrocasTeste, TrocaGerouCredito)
{
    abre();
    executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
             "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM) "
             "VALUES ('01', 'TR', '00000042', '00000001', 'C', '', '', '01')"_s);
    EXPECT_TRUE(motor->Impressao().FTrocaGerouCredito(u"01"_s, u"00000042"_s, u"00000001"_s));
    EXPECT_FALSE(motor->Impressao().FTrocaGerouCredito(u"02"_s, u"00000042"_s, u"00000001"_s));
    EXPECT_FALSE(motor->Impressao().FTrocaGerouCredito(u"01"_s, u"00000042"_s, u"00000002"_s));
}

// Print mode by a user allowed to reprint, on the stored exchange: what
// the print choice answers (none without the receipt setting) is printed
// and the audit row names it and the user, even when nothing was printed.
TEST_F(ImpressaoTrocasTeste, ReimpressaoDeixaRegistro)
{
    executar(u"INSERT INTO PERMISSAOUSUARIOTROCA (ID, USUARIO, SEMDOCUMENTODEORIGEM, TROCAPRECOPROMOCIONAL, "
             "ALTERARCREDITODOITEM, REIMPRIMIRCOMPROVANTE) VALUES (1, 'ADMIN', 0, 0, 0, 1)"_s);
    executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
             "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM) "
             "VALUES ('01', 'TR', '00000042', '00000001', 'C', '', '', '01')"_s);
    const struct {
        int emite;
        int escolha;
        QStringList titulos;
        QString observacao;
    } casos[] = {
        {1, 1, {u"DOCUMENTO DE TROCA"_s}, u"Reimpressão de Comprovante [ADMIN Autorizou]"_s},
        {1, 3, {u"RELATÓRIO DE TROCA"_s}, u"Reimpressão de Listagem [ADMIN Autorizou]"_s},
        {1, 0, {}, u"Reimpressão de Listagem [ADMIN Autorizou]"_s},
        {0, 1, {u"RELATÓRIO DE TROCA"_s}, u"Reimpressão de Listagem [ADMIN Autorizou]"_s},
    };
    // The permissions are read for the user of the access layer's session.
    executar(u"UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)"_s);
    TSessao::get()->DefineFilial(u"01"_s);
    TSessao::get()->DefineUsuario(u"ADMIN"_s);
    Registro<ISessaoAtual>::registrar(&sessao);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.emite * 10 + caso.escolha);
        executar(u"UPDATE PARAMTROCAS SET PERMITEREIMPRESSAO = 1, EMITECOMPROVANTEDETROCA = %1"_s.arg(caso.emite));
        executar(u"DELETE FROM MOVLOG"_s);
        previa.titulos.clear();
        abre();
        ctx().RelerPermissao();
        motor->Modos().PEstadoInicial();
        ctx().cdsTrocas.Close();
        ctx().cdsTrocas.CreateDataSet();
        linha(u"000001"_s, u"CAMISA"_s, u"0000"_s, u"0000 - GRADE PADRÃO"_s, 2, 100, u"00000123"_s);
        ctx().DefinirTroca(std::make_unique<TTroca_cab>(troca));
        const int escolha = caso.escolha;
        const Registro<TTelaImpressaoTroca>::Substituicao dialogo([escolha] { return escolha; });
        motor->Impressao().PReimprimeTroca();
        EXPECT_EQ(previa.titulos, caso.titulos);
        if (!caso.titulos.isEmpty() && caso.titulos.first() == u"RELATÓRIO DE TROCA"_s)
            EXPECT_TRUE(texto().contains(u"Sim"_s));
        EXPECT_EQ(valor(u"SELECT OBSERVACAO FROM MOVLOG WHERE NOMETAB = 'TROCA_CAB' AND CHAVE = '00000042'"_s)
                      .toString(),
                  caso.observacao);
    }
}

}  // namespace teste_sales_exchanges_impressao
