// The volume-label window: invoices of the branch filtered and marked, the
// standard labels printed one per volume, and the custom label models whose
// stored SELECT gives the grid its columns.
#include "../motor_teste.h"

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/labels/controles_etiquetas_volume.h"
#include "invoicing/entryform/labels/etiquetas_volume_dig_em_nf.h"
#include "printing/print_fast.h"
#include "support/consultas_teste.h"
#include "support/impressao_texto_teste.h"
#include "support/visao_controles_falsa.h"

#include <QFile>
#include <gmock/gmock.h>

namespace teste_invoicing_entryform_labels_etiquetas_volume_test {

using ::testing::ElementsAre;

namespace {

class VisaoEtiquetasFalsa : public VisaoControlesFalsa<IVisaoEtiquetasVolume> {
public:
    VisaoEtiquetasFalsa() : VisaoControlesFalsa(controlesEtiquetasVolume::Nomes) {}
    void AtualizarGrade() override { ++atualizacoes; }
    void AtualizarModelos() override {}
    void Fechar() override { fechada = true; }
    int atualizacoes = 0;
    bool fechada = false;
};

// The print destination, the customer search, the label-model editor and
// the label printer of the window.
class DialogosEtiquetas : public IDialogosDigEmNf {
public:
    QString DestinoImpressao(const QString&) override { return destino; }
    QString PesquisaCliente() override { return clienteEscolhido; }
    void ConfiguraEtiquetaNF(const QString&, const QString& CodEtiq) override { configurados << CodEtiq; }
    void ImprimeGradeEtiquetas(const QList<QStringList>& Grade, const QString& Tabela, int, const QString& CodEtiq) override
    {
        grade = Grade;
        impressoes << Tabela + QLatin1Char(' ') + CodEtiq;
    }
    QString destino = QStringLiteral("I");
    QString clienteEscolhido;
    QStringList configurados;
    QStringList impressoes;
    QList<QStringList> grade;
};

class EtiquetasVolume : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        prepararImpressaoEmTexto(banco, cn.get());
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CAMPINAS', 'SP')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, CODCIDADE, ESTADO, ATIVO) VALUES "
                       "('00000001', 'MARIA DA SILVA COMERCIO DE FERRAGENS E FERRAMENTAS LTDA', 'RUA DAS FLORES, 10', "
                       "'CENTRO', '00001', 'SP', 'S')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000002', 'JOSE', 'S')");
        nota("01", "00000123", "1", "2026-03-02", 3, "00000001");
        nota("01", "00000124", "1", "2026-03-05", 1234, "00000002");
        nota("02", "00000125", "1", "2026-03-05", 2, "00000001");
        etiquetas = std::make_unique<TEtiquetasVolumeDigEmNf>(*motor, tela);
        etiquetas->BtEtqVolClick();
        etiquetas->FEtqVolActivate();
    }
    void nota(const char* Empresa, const char* Numero, const char* Serie, const char* Data, double Volumes,
              const char* Cliente)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, QTDVOLUMES, "
                                      "CODCLIENTE, TOTALNF) VALUES ('%1', '%2', '%3', '%4', %5, '%6', 1500.5)")
                           .arg(QLatin1String(Empresa), QLatin1String(Numero), QLatin1String(Serie),
                                QLatin1String(Data))
                           .arg(Volumes)
                           .arg(QLatin1String(Cliente)));
    }
    void modelo(const char* Codigo, const char* Nome, const char* Comando)
    {
        banco.executar(QStringLiteral("INSERT INTO CONFIGETIQUETA (CODETIQ, NOME, TABELA, COMANDO) VALUES ('%1', "
                                      "'%2', 'N', '%3')")
                           .arg(QLatin1String(Codigo), QLatin1String(Nome), QString::fromUtf8(Comando)));
    }
    // The custom model chosen by its code typed and left with Enter.
    void escolherModelo(const QString& Codigo)
    {
        tela.DefinirTexto(QStringLiteral("rbEtqPerson"), QStringLiteral("S"));
        tela.DefinirTexto(QStringLiteral("rbEtqPadrao"), QStringLiteral("N"));
        etiquetas->rbEtqPersonClick();
        tela.DefinirTexto(QStringLiteral("CodEtq"), Codigo);
        etiquetas->CodEtqChange();
        etiquetas->DefinirUltimaTecla(13);
        etiquetas->CodEtqonchange();
    }
    QStringList linha(int L) const
    {
        QStringList l;
        for (int c = 0; c < etiquetas->GridNf().ColCount; ++c)
            l << etiquetas->GridNf().Celula(c, L);
        return l;
    }
    // The standard labels of the marked rows, printed in memory.
    QString imprimirEmMemoria()
    {
        TPrintFast motorImpressao;
        motorImpressao.GerarRelatorioMemoria = true;
        motorImpressao.ForcarGuardarConteudo = true;
        motorImpressao.PageHeader = false;
        motorImpressao.PageWidth = 77;
        motorImpressao.DefineArquivoSaida(QString());
        EXPECT_TRUE(motorImpressao.IniciaImpressao());
        etiquetas->PImprimeEtiquetasPadrao(motorImpressao);
        motorImpressao.FinalizaImpressao();
        return motorImpressao.Conteudo.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    static QString esperado(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/invoicing/entryform/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    VisaoEtiquetasFalsa tela;
    DialogosEtiquetas janelas;
    Registro<IDialogosDigEmNf>::Substituicao registrado{&janelas};
    std::unique_ptr<TEtiquetasVolumeDigEmNf> etiquetas;
};

// Blank dates read the whole period; the branch's invoices fill the grid,
// the customer hidden beyond the shown columns; a customer or a number
// narrows them; nothing found warns and clears the window.
TEST_F(EtiquetasVolume, ProcessarFiltraAsNotasDaFilial)
{
    EXPECT_FALSE(tela.Habilitado("BtEmiteEtq"));
    etiquetas->BtFiltrarClick();
    EXPECT_EQ(tela.Texto("Dataini"), "01/01/1901");
    EXPECT_EQ(tela.Texto("DataFim"), "01/01/2999");
    ASSERT_EQ(etiquetas->GridNf().Linhas(), 3);
    EXPECT_THAT(linha(0), ElementsAre("MARCAR", "NÚMERO NF", "SÉRIE", "DT. EMISSÃO", "VOLUME"));
    EXPECT_THAT(linha(1), ElementsAre("", "00000123", "1", "02/03/2026", "3"));
    EXPECT_THAT(linha(2), ElementsAre("", "00000124", "1", "05/03/2026", "1.234"));
    EXPECT_EQ(etiquetas->GridNf().Celula(5, 2), "00000002");
    EXPECT_TRUE(tela.Habilitado("BtEmiteEtq"));
    EXPECT_FALSE(tela.Habilitado("rbEtqPerson"));
    EXPECT_EQ(tela.foco, "GridNf");

    etiquetas->BtLimparEtqClick();
    tela.DefinirTexto("CodClienteEtq", "1");
    etiquetas->BtFiltrarClick();
    EXPECT_EQ(tela.Texto("CodClienteEtq"), "00000001");
    EXPECT_EQ(tela.Texto("MostraClienteEtq"), "MARIA DA SILVA COMERCIO DE FERRAGENS E FERRAMENTAS LTDA");
    EXPECT_EQ(etiquetas->GridNf().Linhas(), 2);

    etiquetas->BtLimparEtqClick();
    tela.DefinirTexto("Dataini", "06/03/2026");
    etiquetas->BtFiltrarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não foram encontrados dados para emissão de etiquetas."));
    EXPECT_EQ(tela.Texto("Dataini"), "  /  /    ");
    EXPECT_FALSE(tela.Habilitado("BtEmiteEtq"));
}

// The filters refuse what they cannot use; Esc clears a filled window and
// closes an empty one.
TEST_F(EtiquetasVolume, FiltrosRecusadosEEsc)
{
    struct Caso {
        const char *ini, *fim, *cliente, *mensagem;
    };
    for (const Caso& c : {Caso{"10/03/2026", "01/03/2026", "", "A data inicial não pode ser maior que a final."},
                          Caso{"31/02/2026", "", "", "Data inválida."},
                          Caso{"", "", "99", "Cliente não cadastrado!"}}) {
        dialogos.limpar();
        etiquetas->BtLimparEtqClick();
        tela.DefinirTexto("Dataini", c.ini);
        tela.DefinirTexto("DataFim", c.fim);
        tela.DefinirTexto("CodClienteEtq", c.cliente);
        etiquetas->BtFiltrarClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem)) << c.mensagem;
        EXPECT_EQ(etiquetas->GridNf().Linhas(), 2) << c.mensagem;
    }
    etiquetas->BtLimparEtqClick();
    tela.DefinirTexto("NumNf", "123");
    etiquetas->NumNfExit();
    EXPECT_EQ(tela.Texto("NumNf"), "00000123");
    etiquetas->FEtqVolKeyDown(27, false, false);
    EXPECT_FALSE(tela.fechada);
    EXPECT_EQ(tela.Texto("NumNf"), "");
    etiquetas->FEtqVolKeyDown(27, false, false);
    EXPECT_TRUE(tela.fechada);
}

// Marking all, one row by double click, a volume typed as zero; printing
// needs a marked row.
TEST_F(EtiquetasVolume, MarcacaoEVolume)
{
    etiquetas->BtFiltrarClick();
    etiquetas->BtEmiteEtqClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nenhuma NF foi selecionada para a impressão da etiqueta."));
    etiquetas->BtMarcarEtqClick();
    EXPECT_EQ(etiquetas->GridNf().Celula(0, 1) + etiquetas->GridNf().Celula(0, 2), "**");
    EXPECT_EQ(tela.Texto("BtMarcarEtq"), "&Desmarcar Todos");
    etiquetas->DefinirCursorGrade(2, etiquetas->GridNf().Coluna);
    etiquetas->GridNfDblClick();
    EXPECT_EQ(etiquetas->GridNf().Celula(0, 2).trimmed(), "");
    EXPECT_FALSE(etiquetas->GridNfKeyPress(QLatin1Char('5')));
    etiquetas->DefinirCursorGrade(1, etiquetas->GridNf().Coluna);
    EXPECT_TRUE(etiquetas->GridNfKeyPress(QLatin1Char('5')));
    etiquetas->DefinirCursorGrade(etiquetas->GridNf().Linha, 4);
    etiquetas->DefinirCelulaGrade(4, 1, "0");
    dialogos.limpar();
    etiquetas->GridNfKeyDown(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O valor do volume não pode ser menor ou igual a zero."));
    etiquetas->DefinirCelulaGrade(4, 1, "2500");
    etiquetas->GridNfKeyDown(13);
    EXPECT_EQ(etiquetas->GridNf().Celula(4, 1), "2.500");
    EXPECT_EQ(etiquetas->GridNf().Linha, 2);
    etiquetas->BtMarcarEtqClick();
    EXPECT_EQ(etiquetas->GridNf().Celula(0, 1), "");
    EXPECT_EQ(tela.Texto("BtMarcarEtq"), "&Marcar Todos");
}

// Three volumes print labels "1/" to "3/", each with the count at column
// 25; a label is 12 lines, or 6 with twelve labels per sheet.
TEST_F(EtiquetasVolume, EtiquetaPadraoIgualAoArquivoGuardado)
{
    tela.DefinirTexto("NumNf", "00000123");
    etiquetas->BtFiltrarClick();
    etiquetas->BtMarcarEtqClick();
    const QString folha = imprimirEmMemoria();
    EXPECT_EQ(folha, esperado("etiquetas_volume_3.txt"));
    const QStringList linhas = folha.split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.size() - 1, 36);
    // The engine counts a piece's column from where it was asked for, so
    // the count asked at column 25 follows the number at once.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(linhas[(n - 1) * 12 + 2], "NF: 00000123 Filial 01  " + QString::number(n) + "/3");

    tela.DefinirTexto("ckEtiquetas", "S");
    const QString doze = imprimirEmMemoria();
    EXPECT_EQ(doze, esperado("etiquetas_volume_12_por_folha.txt"));
    EXPECT_EQ(doze.split(QLatin1Char('\n')).size() - 1, 18);
}

// "&Emitir Etq." prints the marked invoices to the chosen printer and
// clears the window; a cancelled destination prints nothing.
TEST_F(EtiquetasVolume, EmitirImprimeNaImpressoraEscolhida)
{
    configurarImpressaoDoMenu(banco, QStringLiteral("FDigEmNf"), banco.pasta().arquivo(QStringLiteral("etq.txt")));
    const QString saida = banco.pasta().arquivo(QStringLiteral("saida.prn"));
    etiquetas->BtFiltrarClick();
    etiquetas->GridNfDblClick();
    janelas.destino = QStringLiteral("C");
    etiquetas->BtEmiteEtqClick();
    EXPECT_FALSE(QFile::exists(saida));
    EXPECT_EQ(etiquetas->GridNf().Celula(0, 1), "*");

    janelas.destino = QStringLiteral("I");
    etiquetas->BtEmiteEtqClick();
    QFile impressora(saida);
    ASSERT_TRUE(impressora.open(QIODevice::ReadOnly));
    const QByteArray bytes = impressora.readAll();
    EXPECT_TRUE(bytes.contains("NF: 00000123 Filial 01  3/3"));
    EXPECT_FALSE(bytes.contains("00000124"));
    EXPECT_EQ(etiquetas->GridNf().Celula(1, 1), "");
    EXPECT_THAT(dialogos.textos(), ElementsAre());
}

// A model listing QTDVOLUMES after other fields: the fixed fields first,
// the others after, "Nº ETQ." last with each invoice's volume count; a
// float shown with two decimals; the printer gets the grid back in the
// statement's order.
TEST_F(EtiquetasVolume, ModeloPersonalizadoMontaColunasEImprime)
{
    modelo("007", "CAIXAS",
           " Select NFSAIDC.TOTALNF,CLIENTE.NOME,NFSAIDC.QTDVOLUMES,NFSAIDC.NUMNF,NFSAIDC.SERIE From NFSAIDC "
           " LEFT JOIN CLIENTE ON (NFSAIDC.CODCLIENTE = CLIENTE.CODCLIENTE) ");
    etiquetas->PCarregaModelosEtiqueta();
    escolherModelo("7");
    EXPECT_EQ(tela.Texto("CodEtq"), "007");
    EXPECT_EQ(tela.Texto("MostraEtq"), "CAIXAS");
    EXPECT_FALSE(tela.Visivel("ckEtiquetas"));
    EXPECT_THAT(linha(0), ElementsAre("MARCAR", "NÚMERO NF", "SÉRIE", "VOLUMES", "TOTALNF", "NOME", "Nº ETQ."));

    tela.DefinirTexto("Dataini", "01/03/2026");
    tela.DefinirTexto("DataFim", "31/03/2026");
    tela.DefinirTexto("CodClienteEtq", "00000001");
    etiquetas->BtFiltrarClick();
    ASSERT_EQ(etiquetas->GridNf().Linhas(), 3);
    EXPECT_THAT(linha(1), ElementsAre("", "00000123", "1", "3,00", "1.500,50",
                                      "MARIA DA SILVA COMERCIO DE FERRAGENS E FERRAMENTAS LTDA", "3"));
    EXPECT_EQ(etiquetas->GridNf().Celula(1, 2), "00000125");  // the model reads every branch
    EXPECT_FALSE(tela.Habilitado("BtFiltrar"));
    EXPECT_FALSE(tela.Habilitado("CodEtq"));

    etiquetas->DefinirCursorGrade(2, etiquetas->GridNf().Coluna);
    etiquetas->GridNfDblClick();
    EXPECT_EQ(etiquetas->GridNf().Celula(6, 2), "2");
    etiquetas->BtEmiteEtqClick();
    EXPECT_THAT(janelas.impressoes, ElementsAre("NFSAIDC 007"));
    ASSERT_EQ(janelas.grade.size(), 3);
    EXPECT_THAT(janelas.grade[0], ElementsAre("MARCAR", "TOTALNF", "NOME", "VOLUMES", "NÚMERO NF", "SÉRIE", "Nº ETQ."));
    EXPECT_THAT(janelas.grade[2], ElementsAre("*", "1.500,50", "MARIA DA SILVA COMERCIO DE FERRAGENS E FERRAMENTAS LTDA",
                                              "2,00", "00000125", "1", "2"));
    EXPECT_EQ(tela.Texto("rbEtqPadrao"), "S");  // cleared after printing
}

// An unregistered code warns; a model whose command is not one plain
// SELECT is refused before it runs, and the invoices stay as they were.
TEST_F(EtiquetasVolume, ModeloInexistenteOuComandoQueEscreve)
{
    escolherModelo("8");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Etiqueta não cadastrada."));
    EXPECT_EQ(tela.foco, "CodEtq");

    for (const char* comando : {"UPDATE NFSAIDC SET QTDVOLUMES = 0", "Select NFSAIDC.NUMNF From NFSAIDC; DELETE FROM NFSAIDC",
                                "Select NFSAIDC.NUMNF From NFSAIDC FOR UPDATE"}) {
        banco.executar("DELETE FROM CONFIGETIQUETA");
        modelo("009", "ALTERA", comando);
        dialogos.limpar();
        etiquetas->BtLimparEtqClick();
        EXPECT_THROW(escolherModelo("9"), EMovanta) << comando;
        EXPECT_THROW(etiquetas->PFiltraNotasModelo(), EMovanta) << comando;
        EXPECT_EQ(etiquetas->GridNf().Linhas(), 2) << comando;
    }
    EXPECT_EQ(consultaTeste::valor(cn.get(), "SELECT COUNT(*) FROM NFSAIDC WHERE QTDVOLUMES = 0").toInt(), 0);
    EXPECT_EQ(consultaTeste::valor(cn.get(), "SELECT COUNT(*) FROM NFSAIDC").toInt(), 3);
}

}  // namespace

}  // namespace teste_invoicing_entryform_labels_etiquetas_volume_test
