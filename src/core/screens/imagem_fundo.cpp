#include "core/screens/imagem_fundo.h"

#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/sessao/valores_login.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>

bool ImagemFundoCarregada = false;

namespace {

bool imagemFundoPorFilial(TSQLConnection* Conexao)
{
    return TFuncoesBD::ExisteCampo(Conexao, QStringLiteral("IMAGEMFUNDO"), QStringLiteral("CODEMPRESA"));
}

// The picture of the user (and branch), or null when there is no row.
QVariant lerImagemFundo(TSQLConnection* Conexao, const QString& Usuario, const QString* Filial)
{
    TSQLQuery q(Conexao);
    if (Filial) {
        q.SQL() << QStringLiteral("Select * From Imagemfundo Where Usuario = :pUsuario And Codempresa = :pCodempresa");
        q.ParamByName(QStringLiteral("pCodempresa")).SetAsString(*Filial);
    } else {
        q.SQL() << QStringLiteral("Select * From Imagemfundo Where Usuario = :pUsuario");
    }
    q.ParamByName(QStringLiteral("pUsuario")).SetAsString(Usuario);
    q.Open();
    if (q.IsEmpty())
        return {};
    const QVariant imagem = q.FieldByName(QStringLiteral("IMAGEM")).AsVariant();
    return imagem.isNull() ? QVariant(QByteArray()) : imagem;
}

void limparImagemFundo(QLabel* Imagem)
{
    Imagem->clear();
    Imagem->hide();
    Imagem->show();
}

}  // namespace

void PCarregaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem)
{
    ImagemFundoCarregada = false;
    const QString usuario = ValoresLogin().UsuarioLogado;
    const QString filial = ValoresLogin().FilialLogada;
    QVariant linha;
    if (imagemFundoPorFilial(Conexao))
        linha = lerImagemFundo(Conexao, usuario, &filial);
    if (!linha.isValid())
        linha = lerImagemFundo(Conexao, usuario, nullptr);
    if (!linha.isValid())
        linha = lerImagemFundo(Conexao, QStringLiteral("ALL"), nullptr);
    const QByteArray dados = linha.toByteArray();
    if (dados.isEmpty())
        return;
    QImage imagem;
    if (imagem.loadFromData(dados, "JPEG")) {
        Imagem->setPixmap(QPixmap::fromImage(imagem));
        ImagemFundoCarregada = true;
        return;
    }
    if (!imagem.loadFromData(dados, "BMP"))
        throw Exception(QStringLiteral("A imagem de fundo não é uma imagem JPEG nem bitmap."));
    Imagem->setPixmap(QPixmap::fromImage(imagem));
    ImagemFundoCarregada = true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Você está usando um plano de fundo com formato antigo. Recomenda-se trocá-lo ou "
                       "atualizá-lo!\rInstruções: Clique com o botão direito do mouse no atual plano de fundo e "
                       "escolha gravar imagem no fundo\rda Tela. Escolha então sua imagem!"));
}

void PApagaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem)
{
    const QString usuario = ValoresLogin().UsuarioLogado;
    try {
        int apagadas = 0;
        if (imagemFundoPorFilial(Conexao)) {
            TSQLQuery q(Conexao);
            q.SQL() << QStringLiteral(
                "Delete From Imagemfundo Where Usuario = :pUsuario And Codempresa = :pCodempresa Rows 1");
            q.ParamByName(QStringLiteral("pUsuario")).SetAsString(usuario);
            q.ParamByName(QStringLiteral("pCodempresa")).SetAsString(ValoresLogin().FilialLogada);
            q.ExecSQL();
            apagadas = q.RowsAffected();
        }
        if (apagadas == 0) {
            TSQLQuery q(Conexao);
            q.SQL() << QStringLiteral("Delete From Imagemfundo Where Usuario = :pUsuario Rows 1");
            q.ParamByName(QStringLiteral("pUsuario")).SetAsString(usuario);
            q.ExecSQL();
        }
    } catch (const EMovanta& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção: Ocorreu um erro ao tentar apagar a imagem de fundo do banco de dados:\r")
            + e.Message());
    }
    if (ImagemFundoCarregada)
        limparImagemFundo(Imagem);
    ImagemFundoCarregada = false;
}

void PGravaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem)
{
    dialogoArquivo::PedidoAbrir pedido;
    pedido.Filtro = QStringLiteral("Imagens(JPEG, BMP)|*.jpg;*.jpeg;*.bmp");
    const QString arquivo = dialogoArquivo::abrir(pedido, Imagem ? Imagem->window() : nullptr).trimmed();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    QByteArray bytes;
    QImage imagem;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    if (bytes.isEmpty() || !imagem.loadFromData(bytes)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção: Ocorreu um erro ao tentar carregar a imagem de fundo!"));
        return;
    }
    Imagem->setPixmap(QPixmap::fromImage(imagem));

    try {
        QByteArray gravar = bytes;
        if (arquivo.right(3).toUpper() == QLatin1String("BMP")) {
            gravar.clear();
            QBuffer buffer(&gravar);
            buffer.open(QIODevice::WriteOnly);
            imagem.save(&buffer, "JPEG");
        }
        const QString usuario = ValoresLogin().UsuarioLogado;
        const bool filial = imagemFundoPorFilial(Conexao);
        const QString filtro = filial ? QStringLiteral(" Where Usuario = :pUsuario And Codempresa = :pCodempresa")
                                      : QStringLiteral(" Where Usuario = :pUsuario");
        TSQLQuery alterar(Conexao);
        alterar.SQL() << QStringLiteral("Update Imagemfundo Set Imagem = :pImagem") + filtro + QStringLiteral(" Rows 1");
        alterar.ParamByName(QStringLiteral("pImagem")).SetAsBlob(gravar);
        alterar.ParamByName(QStringLiteral("pUsuario")).SetAsString(usuario);
        if (filial)
            alterar.ParamByName(QStringLiteral("pCodempresa")).SetAsString(ValoresLogin().FilialLogada);
        alterar.ExecSQL();
        if (alterar.RowsAffected() == 0) {
            TSQLQuery incluir(Conexao);
            if (filial) {
                incluir.SQL() << QStringLiteral(
                    "Insert Into Imagemfundo (Usuario, Codempresa, Imagem) Values (:pUsuario, :pCodempresa, :pImagem)");
                incluir.ParamByName(QStringLiteral("pCodempresa")).SetAsString(ValoresLogin().FilialLogada);
            } else {
                incluir.SQL() << QStringLiteral("Insert Into Imagemfundo (Usuario, Imagem) Values (:pUsuario, :pImagem)");
            }
            incluir.ParamByName(QStringLiteral("pUsuario")).SetAsString(usuario);
            incluir.ParamByName(QStringLiteral("pImagem")).SetAsBlob(gravar);
            incluir.ExecSQL();
        }
    } catch (const EMovanta& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção: Ocorreu um erro ao tentar salvar a imagem de fundo no banco de dados:\r")
            + e.Message());
    }
    ImagemFundoCarregada = true;
}

void PAlternaAjusteImagemFundo(QLabel* Imagem, QAction* Item)
{
    Item->setCheckable(true);
    Item->setChecked(!Item->isChecked());
    Imagem->setScaledContents(Item->isChecked());
}
