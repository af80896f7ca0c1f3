#include "invoicing/dialogs/electronic/amarra_certificado_bo.h"

#include "access/login/atualizacao_arquivos_fiscais.h"
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/processos/executa_processo.h"
#include "core/sessao/sessao_atual.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "model/fiscal/certificado/nfecert.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"

#include <QFile>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace amarraCertificadoDetalhe {

// The settings text as stored: the certificate's and the proxy's passwords,
// when the signer wrote any, are never kept.
QString semSenhas(const QString& Texto)
{
    QStringList linhas = Texto.split(u'\n');
    for (QString& l : linhas) {
        const QString chave = l.section(u'=', 0, 0).trimmed();
        if (chave == u"senhaCertificado"_s || chave == u"proxySenha"_s)
            l = chave + u'=' + (l.endsWith(u'\r') ? u"\r"_s : QString());
    }
    return linhas.join(u'\n');
}

}  // namespace amarraCertificadoDetalhe

QString TAmarraCertificadoBO::ArquivoAssinador()
{
    return plataforma::pastaPrograma() + u"QVD_Assinatura_NF-e.exe"_s;
}

QString TAmarraCertificadoBO::ArquivoConfiguracao()
{
    return plataforma::pastaPrograma() + u"QVD_NFe.ini"_s;
}

bool TAmarraCertificadoBO::AssociaCertificado(bool A3)
{
    InstalaAssinador();
    // A file of an earlier, aborted run would be stored as this one's.
    QFile::remove(ArquivoConfiguracao());
    ExecutaConfiguracao();
    if (!LeConfiguracao())
        return false;
    return GravaCertificado(A3);
}

void TAmarraCertificadoBO::InstalaAssinador()
{
    if (QFile::exists(ArquivoAssinador()))
        return;
    // The installer sits above this layer; without one the signer stays missing
    // and the configuration run reports it.
    if (IAtualizacaoArquivosFiscais* arquivos = Registro<IAtualizacaoArquivosFiscais>::atual())
        arquivos->AtualizarXSDNFe(conexao_, sessaoAtual::codigoFilial());
}

bool TAmarraCertificadoBO::ExecutaConfiguracao()
{
    QString saida, erro;
    return FExecutaProcesso(TLinhaComando{ArquivoAssinador(), {u"config"_s}}, saida, erro, kTempoLimiteConfiguracao,
                            false, u"S"_s, QString());
}

bool TAmarraCertificadoBO::LeConfiguracao()
{
    configuracao_.clear();
    QFile f(ArquivoConfiguracao());
    if (!f.exists())
        return false;
    try {
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(f.errorString());
        configuracao_ = QString::fromUtf8(f.readAll());
        f.close();
        f.remove();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarInformacao(u"Não foi possível abrir o arquivo .ini\r"_s + MensagemDe(e));
        return false;
    }
    const int doisPontos = configuracao_.indexOf(u':');
    const QString raiz = doisPontos < 0 ? QString() : configuracao_.mid(doisPontos + 1, 8);
    TFiliais* filial = TSessao::get()->RetornaFilial();
    const QString cgc = filial ? filial->GetCgc().left(8) : QString();
    if (!raiz.isEmpty() && raiz == cgc)
        return true;
    TMessageUtil::MostrarAlerta(u"O certificado que está sendo configurado possui um CNPJ diferente do CNPJ da filial "
                                "logada.\rPara concluir a operação, cadastre um certificado com o mesmo CNPJ da filial "
                                "logada."_s,
                                nullptr, u"Alerta"_s);
    return false;
}

bool TAmarraCertificadoBO::GravaCertificado(bool A3)
{
    if (configuracao_.isEmpty())
        return false;
    TNfecert cert;
    cert.SetCodempresa(sessaoAtual::codigoFilial());
    cert.SetTextocertificado(amarraCertificadoDetalhe::semSenhas(configuracao_));
    cert.SetSerialHD(TSessao::get()->RetornaSerialHD());
    cert.SetCertificadoA3(A3 ? u"S"_s : u"N"_s);
    try {
        if (!TCertificadoDigitalBO::get()->GravaCertificado(&cert))
            throw Exception(u"Não foi possível gravar os dados do certificado."_s);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Falha na gravação dos dados do certificado digital: \r"_s + MensagemDe(e));
        return false;
    }
    TMessageUtil::MostrarInformacao(
        u"O certificado foi associado com sucesso ao sistema.\rAgora, prossiga com o faturamento da nota."_s);
    return true;
}
