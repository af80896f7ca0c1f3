#include "core/instalacao/configuracao_instalacao.h"

#include "platform/ini_file.h"
#include "platform/pasta_programa.h"

#include <QDir>

namespace instalacao {

namespace {
const QString kSecao = QStringLiteral("Instalacao");

// A count the settings give (seconds, MiB); Padrao when missing or not above 0.
int positivo(const QString& Chave, int Padrao)
{
    const int valor = TIniFile(arquivo()).ReadInteger(kSecao, Chave, Padrao);
    return valor > 0 ? valor : Padrao;
}
}

QString arquivo()
{
    return plataforma::arquivoNaPasta(QStringLiteral("MovantaInstalacao.ini"));
}

QString SenhaPadraoAdministrador()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("SenhaPadraoAdministrador"));
}

std::optional<quint16> ChaveCredenciais()
{
    bool ok = false;
    const int chave = TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ChaveCredenciais")).toInt(&ok);
    if (!ok || chave < 0 || chave > 0xFFFF)
        return std::nullopt;
    return static_cast<quint16>(chave);
}

int TempoEsperaBloqueio()
{
    return positivo(QStringLiteral("TempoEsperaBloqueio"), 60);
}

QString SenhaInicialAdministrador()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("SenhaInicialAdministrador"));
}

bool RetirarSenhaInicialAdministrador()
{
    return TIniFile(arquivo()).DeleteKey(kSecao, QStringLiteral("SenhaInicialAdministrador"));
}

QString PrefixoMotorRecusado()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("PrefixoMotorRecusado")).trimmed();
}

QString ServidorAtualizador()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ServidorAtualizador")).trimmed();
}

quint16 PortaAtualizador()
{
    const int porta = TIniFile(arquivo()).ReadInteger(kSecao, QStringLiteral("PortaAtualizador"), 5555);
    return porta > 0 && porta <= 0xFFFF ? static_cast<quint16>(porta) : quint16(5555);
}

int TempoEsperaAtualizador()
{
    return positivo(QStringLiteral("TempoEsperaAtualizador"), 30);
}

int TempoEsperaAtualizacao()
{
    return positivo(QStringLiteral("TempoEsperaAtualizacao"), 900);
}

QString CodigoCliente()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("CodigoCliente")).trimmed();
}

QString EnderecoRequisitosTecnicos()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoRequisitosTecnicos")).trimmed();
}

QString TelefoneSuporte()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("TelefoneSuporte")).trimmed();
}

QString Sha256AcessoRemoto()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("Sha256AcessoRemoto")).trimmed();
}

QString EnderecoBoletosFabricante()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoBoletosFabricante")).trimmed();
}

QString EnderecoDocumentosFabricante()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoDocumentosFabricante")).trimmed();
}

QString SinalIntegracao()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("SinalIntegracao")).trimmed();
}

QString EnderecoUniversidade()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoUniversidade")).trimmed();
}

QString ProgramaCalculadora()
{
    return TIniFile(arquivo())
        .ReadString(kSecao, QStringLiteral("ProgramaCalculadora"), QStringLiteral("gnome-calculator"))
        .trimmed();
}

QString ProgramaJava()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ProgramaJava"), QStringLiteral("java")).trimmed();
}

namespace {

// A yes/no setting: on only when it holds "S".
bool ligada(const QString& Chave)
{
    return TIniFile(arquivo()).ReadString(kSecao, Chave).trimmed().toUpper() == QLatin1String("S");
}

}  // namespace

bool InstalacaoInterna()
{
    return ligada(QStringLiteral("InstalacaoInterna"));
}

QString PastaRecursosFiscais()
{
    QString pasta = TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("PastaRecursosFiscais"), QStringLiteral("recursos")).trimmed();
    if (QDir::isRelativePath(pasta))
        pasta = plataforma::pastaPrograma() + pasta;
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

QString EmailSuporte()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EmailSuporte")).trimmed();
}

bool G2KAServicoForaMunicipio()
{
    return ligada(QStringLiteral("G2KAServicoForaMunicipio"));
}

QString EnderecoRegistrosUso()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoRegistrosUso")).trimmed();
}

QString EnderecoServicoBoleto()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoServicoBoleto")).trimmed();
}

QString ClienteServicoBoleto()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ClienteServicoBoleto")).trimmed();
}

QString SegredoServicoBoleto()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("SegredoServicoBoleto"));
}

QString EnderecoServicoCEP()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoServicoCEP")).trimmed();
}

QString EnderecoServicoCPFCNPJ()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoServicoCPFCNPJ")).trimmed();
}

QString UsuarioServicoCPFCNPJ()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("UsuarioServicoCPFCNPJ"));
}

QString ChaveServicoCPFCNPJ()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ChaveServicoCPFCNPJ"));
}

QString ChaveAPITributaria()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ChaveAPITributaria"));
}

QString ChaveSenhaLiberacao()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ChaveSenhaLiberacao"));
}

QString EnderecoRecepcaoNF()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoRecepcaoNF")).trimmed();
}

QString EnderecoServicoArquivoCartao()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoServicoArquivoCartao")).trimmed();
}

QString EnderecoAliquotasISS()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoAliquotasISS")).trimmed();
}

QString ServidorEmailPadrao()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("ServidorEmailPadrao")).trimmed();
}

QString RemetenteEmailPadrao()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("RemetenteEmailPadrao")).trimmed();
}

QString EnderecoServicoVersoes()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoServicoVersoes")).trimmed();
}

QString EnderecoIntegrador()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("EnderecoIntegrador")).trimmed();
}

int TempoEsperaServicos()
{
    return positivo(QStringLiteral("TempoEsperaServicos"), 30);
}

int TamanhoMaximoResposta()
{
    return positivo(QStringLiteral("TamanhoMaximoResposta"), 8);
}

int TamanhoMaximoDownload()
{
    return positivo(QStringLiteral("TamanhoMaximoDownload"), 64);
}

bool CofinsServicoClienteSimples()
{
    return ligada(QStringLiteral("CofinsServicoClienteSimples"));
}

bool ServicosPorDescricao()
{
    return ligada(QStringLiteral("ServicosPorDescricao"));
}

bool TipoProdutoNoGrupo()
{
    return ligada(QStringLiteral("TIPOPRODUTONOGRUPO"));
}

bool VendedorNoTipoVenda()
{
    return ligada(QStringLiteral("VendedorNoTipoVenda"));
}

bool RegistrosECFNotas()
{
    return ligada(QStringLiteral("RegistrosECFNotas"));
}

bool ManterNFSeFalhaComunicacao()
{
    return ligada(QStringLiteral("ManterNFSeFalhaComunicacao"));
}

bool IgnoraSaltoEmHomologacao()
{
    return ligada(QStringLiteral("IgnoraSaltoEmHomologacao"));
}

bool ImpPedidoIgnoraReceberLiquidado()
{
    return ligada(QStringLiteral("ImpPedidoIgnoraReceberLiquidado"));
}

bool ImpPedidoIgnoraConferenciaEstoque()
{
    return ligada(QStringLiteral("ImpPedidoIgnoraConferenciaEstoque"));
}

bool ImportacaoDespesasIntegrais()
{
    return ligada(QStringLiteral("ImportacaoDespesasIntegrais"));
}

bool RenumeraDocumentosPLU()
{
    return ligada(QStringLiteral("RenumeraDocumentosPLU"));
}

bool MostraErroEmissaoNota()
{
    return ligada(QStringLiteral("MostraErroEmissaoNota"));
}

bool DozeLinhasAposItens()
{
    return ligada(QStringLiteral("DozeLinhasAposItens"));
}

bool ObsLinhasPorValor()
{
    return ligada(QStringLiteral("ObsLinhasPorValor"));
}

bool CopiaObservacaoDadosAdic()
{
    return ligada(QStringLiteral("CopiaObservacaoDadosAdic"));
}

bool VerificaLimiteImpressaoPedido()
{
    return ligada(QStringLiteral("VerificaLimiteImpressaoPedido"));
}

int TextoICMSAntecipado()
{
    const int valor = TIniFile(arquivo()).ReadInteger(kSecao, QStringLiteral("TextoICMSAntecipado"), 0);
    return valor >= 0 && valor <= 2 ? valor : 0;
}

bool PisCofinsAliquotaZero()
{
    return ligada(QStringLiteral("PisCofinsAliquotaZero"));
}

QString LeitorBiometrico()
{
    return TIniFile(arquivo()).ReadString(kSecao, QStringLiteral("LeitorBiometrico")).trimmed();
}

QString ArquivoLeitorSimulado()
{
    const QString nome = TIniFile(arquivo())
                             .ReadString(kSecao, QStringLiteral("ArquivoLeitorSimulado"),
                                         QStringLiteral("LeitorSimulado.txt"))
                             .trimmed();
    if (nome.isEmpty())
        return {};
    return QDir::isAbsolutePath(nome) ? nome : plataforma::pastaPrograma() + nome;
}

bool ExibeOpcaoPipedrive()
{
    return ligada(QStringLiteral("ExibeOpcaoPipedrive"));
}

bool SenhaExclusivaPorUsuario()
{
    return ligada(QStringLiteral("SenhaExclusivaPorUsuario"));
}

bool BloqAltCliNivel2()
{
    return ligada(QStringLiteral("BloqAltCliNivel2"));
}

bool VinculoFornecedorVendedor()
{
    return ligada(QStringLiteral("VinculoFornecedorVendedor"));
}

bool MetasVendedorPorValor()
{
    return ligada(QStringLiteral("MetasVendedorPorValor"));
}

bool RateioCustoSemDeduzirIPI()
{
    return ligada(QStringLiteral("RateioCustoSemDeduzirIPI"));
}

}  // namespace instalacao
