/*
 * Drives the browsing, adding, deleting and viewing of one customer's photos, reaching the
 * controls through visao_. ConsultarImagem reads the list from the DAO and sets the position, and
 * CarregarImagem shows the photo at that position and records its key. UsarArquivo keeps a chosen
 * file in memory with nova_ set, until GravarImagem stores it or Cancelar goes back to the stored
 * photos. HabilitarOpcao sets the buttons from mode and access level, and the key handlers read
 * those button states back to decide what a key may do. The path of the viewer copy stays in
 * arquivoTmp_, so that saving, cancelling and closing can remove it.
 */
#include "registers/customers/fotos_cliente.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/servicos_desktop.h"
#include "platform/pasta_programa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kFotosClienteImagemInvalida = u"Não foi possível carregar a imagem."_s;

// The extension of the viewer copy: the picture's own kind.
QString fotosClienteExtensao(const QByteArray& Bytes)
{
    // A bitmap file begins with the bytes BM. The content decides because the chosen file's name
    // is not kept with the picture.
    return Bytes.startsWith("BM") ? u".bmp"_s : u".jpg"_s;
}

}  // namespace

// Neither object is owned, so the view and the connection must outlive this one.
TFotosCliente::TFotosCliente(IVisaoFotosCliente& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

QString TFotosCliente::codigo() const
{
    return visao_.Texto(u"edtCodCliente"_s).trimmed();
}

void TFotosCliente::mostrarIndice()
{
    visao_.DefinirTexto(u"pnlIndice"_s, QString::number(posicao_) + u" / "_s + QString::number(fotos_.size()));
}

void TFotosCliente::FormShow()
{
    nova_ = false;
    ConsultarImagem();
}

bool TFotosCliente::TeclaEsc()
{
    // btnCancelar is on while a new picture waits to be saved, so Esc then offers to give the
    // picture up and closes the window only otherwise.
    if (visao_.Habilitado(u"btnCancelar"_s))
        Cancelar();
    else
        visao_.Fechar();
    return true;
}

bool TFotosCliente::TeclaF2()
{
    // The button's state carries the mode and access check of HabilitarOpcao, so the key cannot do
    // what the button would not.
    if (!visao_.Habilitado(u"btnIncluir"_s))
        return false;
    EscolherImagem();
    return true;
}

bool TFotosCliente::TeclaF4()
{
    if (!visao_.Habilitado(u"btnExcluir"_s))
        return false;
    ExcluirImagem(false);
    return true;
}

void TFotosCliente::ConsultarImagem()
{
    nova_ = false;
    posicao_ = 0;
    fotos_ = TFotoClienteDao(conexao_).FotosDoCliente(codigo());
    mostrarIndice();
    if (fotos_.isEmpty()) {
        codigoExibido_.clear();
        sequencia_ = 0;
        imagem_.clear();
        visao_.MostrarImagem({});
        HabilitarOpcao();
        return;
    }
    posicao_ = 1;
    mostrarIndice();
    CarregarImagem();
}

void TFotosCliente::CarregarImagem()
{
    // Cleared before the new photo is tried: when its bytes cannot be shown, imagem_ stays empty
    // and VisualizarImagem refuses to open a copy.
    codigoExibido_.clear();
    sequencia_ = 0;
    imagem_.clear();
    visao_.MostrarImagem({});
    if (posicao_ < 1 || posicao_ > fotos_.size()) {
        HabilitarOpcao();
        return;
    }
    const TFotoCliente& foto = fotos_.at(posicao_ - 1);
    if (visao_.MostrarImagem(foto.Foto))
        imagem_ = foto.Foto;
    else
        TMessageUtil::MostrarAlerta(kFotosClienteImagemInvalida, nullptr, u"Atenção"_s);
    // The key is recorded even when the picture could not be shown, so that such a photo can still
    // be deleted.
    codigoExibido_ = foto.CodCliente;
    sequencia_ = foto.Sequencia;
    HabilitarOpcao();
}

void TFotosCliente::CarregarImagemAnterior()
{
    if (fotos_.isEmpty())
        return;
    // Browsing wraps round: with 3 photos, going back from 1 leads to 3, and going forward from 3
    // leads to 1.
    posicao_ = posicao_ <= 1 ? fotos_.size() : posicao_ - 1;
    mostrarIndice();
    CarregarImagem();
}

void TFotosCliente::CarregarProximaImagem()
{
    if (fotos_.isEmpty())
        return;
    posicao_ = posicao_ >= fotos_.size() ? 1 : posicao_ + 1;
    mostrarIndice();
    CarregarImagem();
}

void TFotosCliente::EscolherImagem()
{
    QString arquivo;
    if (visao_.EscolherArquivo(arquivo) && !arquivo.isEmpty())
        UsarArquivo(arquivo);
}

void TFotosCliente::UsarArquivo(const QString& Arquivo)
{
    // The suffix is compared in capitals, so "foto.Jpeg" gives ".JPEG" and is accepted, while a
    // name without a suffix gives "." and is refused.
    const QString extensao = u"."_s + QFileInfo(Arquivo).suffix().toUpper();
    if (extensao != u".JPG"_s && extensao != u".JPEG"_s && extensao != u".BMP"_s) {
        TMessageUtil::MostrarAlerta(u"Formato de arquivo inválido."_s);
        return;
    }
    QFile arquivo(Arquivo);
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly))
        bytes = arquivo.readAll();
    // Empty bytes are caught first, since MostrarImagem takes them as a request to clear the
    // picture.
    if (bytes.isEmpty() || !visao_.MostrarImagem(bytes)) {
        TMessageUtil::MostrarAlerta(kFotosClienteImagemInvalida, nullptr, u"Atenção"_s);
        return;
    }
    imagem_ = bytes;
    nova_ = true;
    // sequencia_ still belongs to the photo shown before, so btnExcluir has to go off: F4 would
    // otherwise delete that stored photo.
    for (const QString& b : {u"btnExcluir"_s, u"btnAnterior"_s, u"btnProximo"_s, u"btnIncluir"_s, u"btnSair"_s})
        visao_.Habilitar(b, false);
    for (const QString& b : {u"btnVisualizar"_s, u"btnGravar"_s, u"btnCancelar"_s})
        visao_.Habilitar(b, true);
    visao_.Focar(u"btnGravar"_s);
}

void TFotosCliente::GravarImagem()
{
    if (!nova_)
        return;
    const QString cod = codigo();
    try {
        // The highest number is read in the same transaction as the insert: after 4 comes 5, and a
        // first photo gets 0 + 1 = 1.
        conexao_->ExecutarEmTransacao([&] {
            TFotoClienteDao dao(conexao_);
            dao.Inserir({cod, dao.MaxSequencia(cod) + 1, imagem_});
        });
    } catch (const std::exception& e) {
        // Rolled back: the picture stays on display for another try.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    ConsultarImagem();
    ApagarImagemTmp();
}

void TFotosCliente::ExcluirImagem(bool PeloBotao)
{
    if (sequencia_ == 0) {
        TMessageUtil::MostrarAlerta(u"Este cliente não possui imagem cadastrada."_s);
        return;
    }
    if (Opcao != u"A"_s && Opcao != u"I"_s)
        return;
    if (!TMessageUtil::Perguntar(u"Confirma exclusão?"_s))
        return;
    // The code read with the photo is used, not the edit field, so the key deleted is that of the
    // photo on display.
    const QString cod = codigoExibido_;
    const int seq = sequencia_;
    try {
        conexao_->ExecutarEmTransacao([&] { TFotoClienteDao(conexao_).Excluir(cod, seq); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        ConsultarImagem();
        return;
    }
    ConsultarImagem();
    if (PeloBotao) {
        TMessageUtil::MostrarInformacao(u"Imagem excluída com sucesso!"_s);
        HabilitarOpcao();
    }
}

QString TFotosCliente::PastaTmp()
{
    return plataforma::pastaPrograma() + u"tmp/"_s;
}

QString TFotosCliente::ArquivoTmp() const
{
    return arquivoTmp_;
}

bool TFotosCliente::ValidarDiretorio()
{
    return QDir().mkpath(PastaTmp());
}

void TFotosCliente::VisualizarImagem()
{
    if (imagem_.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"O cliente selecionado não possui imagem cadastrada.\rCadastre a imagem para poder visualizar."_s);
        return;
    }
    // The old copy goes before arquivoTmp_ changes, because its path would be lost afterwards.
    ApagarImagemTmp();
    arquivoTmp_ = PastaTmp() + codigo() + fotosClienteExtensao(imagem_);
    if (ValidarDiretorio()) {
        QFile copia(arquivoTmp_);
        if (copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
            copia.write(imagem_);
    }
    // If the folder or the file could not be made, there is nothing to open and the call ends
    // without a message.
    if (QFileInfo::exists(arquivoTmp_))
        servicosDesktop::abrirDocumento(arquivoTmp_);
}

void TFotosCliente::ApagarImagemTmp()
{
    if (!arquivoTmp_.isEmpty() && QFileInfo::exists(arquivoTmp_))
        QFile::remove(arquivoTmp_);
}

void TFotosCliente::HabilitarOpcao()
{
    const QString nivel = NivelAcesso.trimmed();
    const bool consulta = Opcao == u"C"_s;
    visao_.Habilitar(u"btnIncluir"_s, !consulta && (nivel == u"3"_s || nivel == u"2"_s));
    visao_.Habilitar(u"btnExcluir"_s, !consulta && nivel == u"3"_s);
    visao_.Habilitar(u"btnGravar"_s, false);
    visao_.Habilitar(u"btnCancelar"_s, false);
    for (const QString& b : {u"btnVisualizar"_s, u"btnAnterior"_s, u"btnProximo"_s, u"btnSair"_s})
        visao_.Habilitar(b, true);
    // Comes last, as it narrows the two browsing buttons just enabled to lists of 2 or more
    // photos.
    HabilitarAntProx(fotos_.size());
}

void TFotosCliente::HabilitarAntProx(int Quantidade)
{
    visao_.Habilitar(u"btnAnterior"_s, Quantidade >= 2);
    visao_.Habilitar(u"btnProximo"_s, Quantidade >= 2);
}

void TFotosCliente::Cancelar()
{
    if (!TMessageUtil::Perguntar(u"Deseja cancelar o cadastro da imagem?"_s)) {
        visao_.Focar(u"btnGravar"_s);
        return;
    }
    HabilitarOpcao();
    ConsultarImagem();
    ApagarImagemTmp();
}

void TFotosCliente::Sair()
{
    ApagarImagemTmp();
    visao_.Fechar();
}

void TFotosCliente::FormClose()
{
    ApagarImagemTmp();
}

void TFotosCliente::btnAjudaClick()
{
    TMessageUtil::MostrarInformacao(
        u"As extensões de imagens permitidas são:\rJPG (.jpg)\rJPEG (.jpeg)\rBMP (.bmp)"_s);
}
