/*
 * Loads, deletes, replaces and rescales the background picture held by a label, with
 * TImagemFundoBO as the way to the database. Every database call passes the user and branch that
 * ValoresLogin gives at that moment. Pictures travel as encoded bytes and are decoded here by
 * QImage before they reach the label.
 */
#include "core/screens/imagem_fundo.h"

#include "core/funcoes/excecao.h"
#include "core/interface/apresentacao/imagem_fundo_bo.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"
#include "core/sessao/valores_login.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

void limparImagemFundo(QLabel* Imagem)
{
    Imagem->clear();
    Imagem->hide();
    Imagem->show();
}

}  // namespace

void PCarregaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem, bool& Carregada)
{
    // Cleared first, so that an empty result or an exception further down leaves the flag false.
    Carregada = false;
    const QByteArray dados =
        TImagemFundoBO(Conexao).Imagem(ValoresLogin().UsuarioLogado, ValoresLogin().FilialLogada);
    if (dados.isEmpty())
        return;
    QImage imagem;
    if (imagem.loadFromData(dados, "JPEG")) {
        Imagem->setPixmap(QPixmap::fromImage(imagem));
        Carregada = true;
        return;
    }
    // A failure of both formats raises before the label is touched. The notice below appears only
    // when the JPEG attempt fails and this one succeeds.
    if (!imagem.loadFromData(dados, "BMP"))
        throw Exception(QStringLiteral("A imagem de fundo não é uma imagem JPEG nem bitmap."));
    Imagem->setPixmap(QPixmap::fromImage(imagem));
    Carregada = true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Você está usando um plano de fundo com formato antigo. Recomenda-se trocá-lo ou "
                       "atualizá-lo!\rInstruções: Clique com o botão direito do mouse no atual plano de fundo e "
                       "escolha gravar imagem no fundo\rda Tela. Escolha então sua imagem!"));
}

void PApagaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem, bool& Carregada)
{
    try {
        TImagemFundoBO(Conexao).Apaga(ValoresLogin().UsuarioLogado, ValoresLogin().FilialLogada);
    } catch (const EMovanta& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção: Ocorreu um erro ao tentar apagar a imagem de fundo do banco de dados:\r")
            + e.Message());
    }
    // A picture that did not come from these routines leaves the flag false and stays on display.
    if (Carregada)
        limparImagemFundo(Imagem);
    Carregada = false;
}

void PGravaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem, bool& Carregada)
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
    // An unreadable, empty or undecodable file ends here with the display and the flag unchanged.
    // No format is named, so the content decides and not the extension.
    if (bytes.isEmpty() || !imagem.loadFromData(bytes)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção: Ocorreu um erro ao tentar carregar a imagem de fundo!"));
        return;
    }
    // Shown before it is saved, so a database error below leaves the new picture on display.
    Imagem->setPixmap(QPixmap::fromImage(imagem));

    try {
        QByteArray gravar = bytes;
        // Compares the last three letters in any case: "foto.Bmp" gives "BMP" and is converted,
        // "foto.jpeg" gives "PEG" and keeps its bytes.
        if (arquivo.right(3).toUpper() == QLatin1String("BMP")) {
            // A bitmap is kept as JPEG.
            gravar.clear();
            QBuffer buffer(&gravar);
            buffer.open(QIODevice::WriteOnly);
            imagem.save(&buffer, "JPEG");
        }
        TImagemFundoBO(Conexao).Grava(ValoresLogin().UsuarioLogado, ValoresLogin().FilialLogada, gravar);
    } catch (const EMovanta& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção: Ocorreu um erro ao tentar salvar a imagem de fundo no banco de dados:\r")
            + e.Message());
    }
    Carregada = true;
}

void PAlternaAjusteImagemFundo(QLabel* Imagem, QAction* Item)
{
    // Only a checkable action holds a check mark, so this comes before the mark is flipped.
    Item->setCheckable(true);
    Item->setChecked(!Item->isChecked());
    Imagem->setScaledContents(Item->isChecked());
}
