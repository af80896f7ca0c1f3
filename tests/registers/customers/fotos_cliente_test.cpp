// The photos of a customer without the window, on a real database: the
// numbers a new photo gets, the browsing that wraps at both ends, the
// buttons by the register's mode and access level, the refused files, the
// failed save kept on display, and the viewer copy.
#include "core/db/sql_direto.h"
#include "core/interface/servicos_desktop.h"
#include "registers/customers/controles_foto_cliente.h"
#include "registers/customers/fotos_cliente.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_fotos_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// The screen: a picture is "shown" unless its bytes begin with "XX".
class VisaoFotosFalsa : public VisaoControlesFalsa<IVisaoFotosCliente> {
public:
    VisaoFotosFalsa() : VisaoControlesFalsa(controlesFotoCliente::Nomes) {}
    bool MostrarImagem(const QByteArray& Bytes) override
    {
        if (Bytes.startsWith("XX")) {
            exibida.clear();
            return false;
        }
        exibida = Bytes;
        return true;
    }
    bool EscolherArquivo(QString& Arquivo) override
    {
        Arquivo = arquivo;
        return !Arquivo.isEmpty();
    }
    void Fechar() override { fechada = true; }
    QByteArray exibida;
    QString arquivo;
    bool fechada = false;
};

class FotosCliente : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        visao.DefinirTexto(u"edtCodCliente"_s, u"00000001"_s);
        motor = std::make_unique<TFotosCliente>(visao, cn.get());
        motor->Opcao = u"A"_s;
        motor->NivelAcesso = u"3"_s;
        servicosDesktop::definirAbridorDocumento([this](const QString& Arquivo) {
            abertos << Arquivo;
            return true;
        });
    }
    void TearDown() override { servicosDesktop::definirAbridorDocumento({}); }

    // A picture file of the program folder holding Bytes.
    QString arquivo(const QString& Nome, const QByteArray& Bytes)
    {
        const QString caminho = banco.pasta().arquivo(Nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return caminho;
    }
    // A new photo chosen and saved with OK.
    void incluir(const QByteArray& Bytes)
    {
        motor->UsarArquivo(arquivo(u"foto.jpg"_s, Bytes));
        ASSERT_TRUE(motor->NovaImagem());
        motor->GravarImagem();
    }
    QList<int> sequencias(const QString& CodCliente = u"00000001"_s)
    {
        QList<int> r;
        for (const QVariant& v :
             db::ValoresColuna(cn.get(), u"SELECT SEQUENCIA FROM FOTOCLIENTE WHERE CODCLIENTE = :C ORDER BY 1"_s,
                               {{u"C"_s, CodCliente}}))
            r << v.toInt();
        return r;
    }
    void irPara(int Posicao)
    {
        while (motor->Posicao() != Posicao)
            motor->CarregarProximaImagem();
    }

    VisaoFotosFalsa visao;
    std::unique_ptr<TFotosCliente> motor;
    QStringList abertos;
};

// Each new photo takes the customer's highest number plus 1: after 1, 2, 3
// and the deletion of 3 the next is 3 again; after the deletion of 1 only,
// the next is 4.
TEST_F(FotosCliente, NumeracaoPelaMaiorSequencia)
{
    DialogosRoteirizados dialogos;
    motor->FormShow();
    EXPECT_EQ(visao.Texto(u"pnlIndice"_s), u"0 / 0"_s);
    for (const char* foto : {"um", "dois", "tres"})
        incluir(foto);
    EXPECT_EQ(sequencias(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(visao.Texto(u"pnlIndice"_s), u"1 / 3"_s);

    irPara(3);
    EXPECT_EQ(visao.exibida, "tres");
    dialogos.responder(true);
    motor->ExcluirImagem(true);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão?"_s, u"Imagem excluída com sucesso!"_s));
    incluir("tres de novo");
    EXPECT_EQ(sequencias(), (QList<int>{1, 2, 3}));

    irPara(1);
    EXPECT_EQ(visao.exibida, "um");
    dialogos.responder(true);
    motor->ExcluirImagem(false);
    incluir("quatro");
    EXPECT_EQ(sequencias(), (QList<int>{2, 3, 4}));
    EXPECT_EQ(consultaTeste::valor(cn.get(), u"SELECT FOTO FROM FOTOCLIENTE WHERE SEQUENCIA = 4"_s).toByteArray(),
              "quatro");
    // F4 deletes without the closing information.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão?"_s, u"Imagem excluída com sucesso!"_s,
                                               u"Confirma exclusão?"_s));
}

// With three photos the buttons wrap at both ends; with one they are off.
TEST_F(FotosCliente, NavegacaoCircular)
{
    for (const char* foto : {"um", "dois", "tres"})
        incluir(foto);
    motor->FormShow();
    EXPECT_TRUE(visao.Habilitado(u"btnProximo"_s));
    motor->CarregarImagemAnterior();
    EXPECT_EQ(visao.Texto(u"pnlIndice"_s), u"3 / 3"_s);
    EXPECT_EQ(visao.exibida, "tres");
    motor->CarregarProximaImagem();
    EXPECT_EQ(visao.Texto(u"pnlIndice"_s), u"1 / 3"_s);
    EXPECT_EQ(visao.exibida, "um");

    banco.executar(u"DELETE FROM FOTOCLIENTE WHERE SEQUENCIA > 1"_s);
    motor->ConsultarImagem();
    EXPECT_EQ(visao.Texto(u"pnlIndice"_s), u"1 / 1"_s);
    EXPECT_FALSE(visao.Habilitado(u"btnAnterior"_s));
    EXPECT_FALSE(visao.Habilitado(u"btnProximo"_s));
}

// A customer without photos: an empty picture, "0 / 0", no browsing, and
// Exclusão only warns, leaving the other customers' photos alone.
TEST_F(FotosCliente, ClienteSemFotos)
{
    banco.executar(u"INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES ('00000002', 1, 'outro')"_s);
    DialogosRoteirizados dialogos;
    motor->FormShow();
    EXPECT_EQ(visao.Texto(u"pnlIndice"_s), u"0 / 0"_s);
    EXPECT_TRUE(visao.exibida.isEmpty());
    EXPECT_FALSE(visao.Habilitado(u"btnAnterior"_s));
    EXPECT_FALSE(visao.Habilitado(u"btnProximo"_s));
    motor->ExcluirImagem(true);
    EXPECT_TRUE(motor->TeclaF4());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Este cliente não possui imagem cadastrada."_s,
                                               u"Este cliente não possui imagem cadastrada."_s));
    EXPECT_EQ(sequencias(u"00000002"_s), QList<int>{1});
    motor->VisualizarImagem();
    EXPECT_EQ(dialogos.textos().last(),
              u"O cliente selecionado não possui imagem cadastrada.\rCadastre a imagem para poder visualizar."_s);
    EXPECT_THAT(abertos, IsEmpty());
}

// The editing buttons by the register's access level, and none in its
// consultation mode, where a photo cannot be deleted either.
TEST_F(FotosCliente, BotoesPorModoENivel)
{
    banco.executar(u"INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES ('00000001', 1, 'um')"_s);
    struct Caso {
        const char16_t* opcao;
        const char16_t* nivel;
        bool inclusao;
        bool exclusao;
    };
    for (const Caso& c : {Caso{u"A", u"3", true, true}, Caso{u"I", u"2", true, false}, Caso{u"A", u"1", false, false},
                          Caso{u"C", u"3", false, false}}) {
        motor->Opcao = QString::fromUtf16(c.opcao);
        motor->NivelAcesso = QString::fromUtf16(c.nivel);
        motor->FormShow();
        SCOPED_TRACE(motor->Opcao.toStdString() + " " + motor->NivelAcesso.toStdString());
        EXPECT_EQ(visao.Habilitado(u"btnIncluir"_s), c.inclusao);
        EXPECT_EQ(visao.Habilitado(u"btnExcluir"_s), c.exclusao);
        EXPECT_FALSE(visao.Habilitado(u"btnGravar"_s));
        EXPECT_FALSE(visao.Habilitado(u"btnCancelar"_s));
        EXPECT_TRUE(visao.Habilitado(u"btnVisualizar"_s));
        EXPECT_TRUE(visao.Habilitado(u"btnSair"_s));
    }
    // Consultation: browsing and viewing only; a deletion asks nothing.
    DialogosRoteirizados dialogos;
    motor->ExcluirImagem(true);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(sequencias(), QList<int>{1});
}

// Only .jpg, .jpeg and .bmp files are taken; a chosen picture waits for OK
// with the browsing buttons off, and Cancelar asks before giving it up.
TEST_F(FotosCliente, EscolhaDoArquivo)
{
    DialogosRoteirizados dialogos;
    motor->FormShow();
    visao.arquivo = arquivo(u"foto.png"_s, "png");
    motor->EscolherImagem();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Formato de arquivo inválido."_s));
    EXPECT_FALSE(motor->NovaImagem());

    visao.arquivo = arquivo(u"foto.JPEG"_s, "jpeg");
    EXPECT_TRUE(motor->TeclaF2());
    ASSERT_TRUE(motor->NovaImagem());
    EXPECT_EQ(visao.exibida, "jpeg");
    for (const char* b : {"btnExcluir", "btnAnterior", "btnProximo", "btnIncluir", "btnSair"})
        EXPECT_FALSE(visao.Habilitado(QLatin1String(b))) << b;
    for (const char* b : {"btnVisualizar", "btnGravar", "btnCancelar"})
        EXPECT_TRUE(visao.Habilitado(QLatin1String(b))) << b;
    EXPECT_EQ(visao.Focado(), u"btnGravar"_s);

    dialogos.limpar();
    dialogos.responder(false);
    EXPECT_TRUE(motor->TeclaEsc());
    EXPECT_TRUE(motor->NovaImagem());
    dialogos.responder(true);
    motor->Cancelar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja cancelar o cadastro da imagem?"_s,
                                               u"Deseja cancelar o cadastro da imagem?"_s));
    EXPECT_FALSE(motor->NovaImagem());
    EXPECT_TRUE(visao.exibida.isEmpty());
    EXPECT_THAT(sequencias(), IsEmpty());
    // Esc with nothing to cancel closes the window.
    EXPECT_TRUE(motor->TeclaEsc());
    EXPECT_TRUE(visao.fechada);
}

// A stored picture that is neither a bitmap nor a JPEG is told and not
// shown; it still is the photo on display for a deletion.
TEST_F(FotosCliente, ImagemIlegivel)
{
    banco.executar(u"INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES ('00000001', 1, 'XX lixo')"_s);
    DialogosRoteirizados dialogos;
    motor->FormShow();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).texto, u"Não foi possível carregar a imagem."_s);
    EXPECT_EQ(dialogos.mensagens().at(0).titulo, u"Atenção"_s);
    EXPECT_TRUE(visao.exibida.isEmpty());
    EXPECT_EQ(motor->SequenciaExibida(), 1);
}

// A save the database refuses is rolled back and told; the picture stays
// on display with OK and Cancelar for another try.
TEST_F(FotosCliente, GravacaoRecusada)
{
    banco.executar(u"ALTER TABLE FOTOCLIENTE ADD CONSTRAINT CK_FOTO_TESTE CHECK (SEQUENCIA > 1)"_s);
    motor->FormShow();
    motor->UsarArquivo(arquivo(u"foto.bmp"_s, "BMfoto"));
    DialogosRoteirizados dialogos;
    motor->GravarImagem();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Erro);
    EXPECT_TRUE(motor->NovaImagem());
    EXPECT_EQ(visao.exibida, "BMfoto");
    EXPECT_TRUE(visao.Habilitado(u"btnGravar"_s));
    EXPECT_TRUE(visao.Habilitado(u"btnCancelar"_s));
    EXPECT_EQ(consultaTeste::valor(cn.get(), u"SELECT COUNT(*) FROM FOTOCLIENTE"_s).toInt(), 0);
    EXPECT_FALSE(cn->InTransaction());
}

// Visualizar writes the photo on display into the program folder's tmp with
// its own extension and opens it; Sair removes the copy.
TEST_F(FotosCliente, CopiaParaVisualizar)
{
    banco.executar(u"INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES ('00000001', 1, 'BMbitmap')"_s);
    motor->FormShow();
    motor->VisualizarImagem();
    const QString copia = TFotosCliente::PastaTmp() + u"00000001.bmp"_s;
    EXPECT_THAT(abertos, ElementsAre(copia));
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "BMbitmap");
    f.close();
    EXPECT_TRUE(copia.startsWith(banco.pasta().caminho()));
    motor->Sair();
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_TRUE(visao.fechada);
}

}  // namespace teste_registers_customers_fotos_cliente_test
