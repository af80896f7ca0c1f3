#include "access/login/checagens_inicio.h"

#include "core/esquema/consultas_catalogo.h"

#include "core/conexao/conexao.h"
#include "core/db/anexo.h"
#include "core/db/cliente_fb.h"
#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"

namespace checagensInicio {

namespace {

const QString kSuporte = QStringLiteral("\rSolicitamos que entre em contato com o suporte para adequação do sistema.");

void avisoFirebirdLocal()
{
    TMessageUtil::MostrarAlerta(
        QStringLiteral("O Firebird instalado neste computador, é incompatível com a versão do banco de dados!") + kSuporte);
}

void avisoFirebirdServidor()
{
    TMessageUtil::MostrarAlerta(
        QStringLiteral("O Firebird instalado no servidor, é incompatível com a versão do banco de dados!") + kSuporte);
}

}  // namespace

void AbrirBancoNaPartida()
{
    const TConexao::Configuracao c = TConexao::ResolverConfiguracao();
    try {
        TSQLConnection banco;
        banco.DefinirBanco(c.caminho, c.usuario, c.senha);
        banco.Open();
        banco.Close();
    } catch (const std::exception& e) {
        const QString motor = MensagemDe(e);
        const QString conselho = TraduzirMensagemErroBanco(e);
        throw Exception(QStringLiteral("Não foi possível abrir o banco de dados %1.\r").arg(c.caminho)
                        + (conselho == motor ? motor
                                             : conselho + QStringLiteral("\rMensagem do banco de dados: ") + motor));
    }
}

QString FVersaoMotor(TCustomConnection* Conexao)
{
    return TConsultasCatalogo::VersaoMotor(Conexao);
}

QString FVersaoODS(TCustomConnection* Conexao)
{
    return TConsultasCatalogo::VersaoODS(Conexao);
}

QString FVersaoFirebirdLocal(TCustomConnection* Conexao)
{
    // The path the attachment was opened with: the older screens' connection
    // names its database in another parameter (or through its alias).
    if (db::Anexo::ehRemoto(Conexao->Anexo().opcoes().banco))
        return db::cliente::versaoBiblioteca();
    return Conexao->VersaoServidor();
}

VersoesFirebird LerVersoes(TCustomConnection* Conexao)
{
    VersoesFirebird v;
    v.Motor = FVersaoMotor(Conexao);
    v.Ods = FVersaoODS(Conexao);
    v.Local = FVersaoFirebirdLocal(Conexao);
    return v;
}

bool FVersoesCompativeis(const VersoesFirebird& Versoes, const QString& PrefixoMotorRecusado)
{
    const QString motor = Versoes.Motor.left(3);
    const QString local = Versoes.Local.left(3);

    if (motor != local) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O Firebird instalado neste computador, é incompatível com o Firebird instalado no servidor!") +
            kSuporte);
        return false;
    }
    if (Versoes.Ods == QLatin1String("11.2") && local == QLatin1String("2.1")) {
        avisoFirebirdLocal();
        return false;
    }
    if (Versoes.Ods == QLatin1String("11.2") && motor == QLatin1String("2.1")) {
        avisoFirebirdServidor();
        return false;
    }
    // An older structure opened by a 2.5 engine is accepted after one warning.
    if (Versoes.Ods == QLatin1String("11.1") && local == QLatin1String("2.5"))
        avisoFirebirdLocal();
    else if (Versoes.Ods == QLatin1String("11.1") && motor == QLatin1String("2.5"))
        avisoFirebirdServidor();

    if (!PrefixoMotorRecusado.isEmpty() && Versoes.Motor.startsWith(PrefixoMotorRecusado)) {
        TMessageUtil::MostrarErro(QStringLiteral("A versão instalada do Firebird é incompatível com o sistema.\r"
                                                 "Entre em contato com o Suporte Técnico."));
        return false;
    }
    return true;
}

bool FChecaVersoesFirebird(TCustomConnection* CnMovanta)
{
    return FVersoesCompativeis(LerVersoes(CnMovanta), instalacao::PrefixoMotorRecusado());
}

void PMontaSqlTrigger_MvGeral_Desativos(TSQLQuery* Trigger_MvGeral_Desativos)
{
    TConsultasCatalogo::PreparaTriggersMvGeralDesativados(*Trigger_MvGeral_Desativos);
}

bool FTrigger_MvGeral_Desativos(TSQLQuery* Trigger_MvGeral_Desativos)
{
    Trigger_MvGeral_Desativos->Close();
    Trigger_MvGeral_Desativos->Open();
    const bool desativados = Trigger_MvGeral_Desativos->IsEmpty() ||
                             Trigger_MvGeral_Desativos->FieldByName(QStringLiteral("QuantTrigDesat")).AsInteger() >= 1;
    // The answer is read; the query keeps no transaction of its own open.
    Trigger_MvGeral_Desativos->Close();
    return desativados;
}

bool FChecaTriggersMvGeral(TSQLQuery* Trigger_MvGeral_Desativos)
{
    if (!FTrigger_MvGeral_Desativos(Trigger_MvGeral_Desativos))
        return true;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Atenção!!! Os triggers da MvGeral estão desativados ou não foram criados.\r"
                       "O sistema só poderá ser utilizado quando esses triggers estiverem criados e ativados. "
                       "Chamar suporte!"));
    return false;
}

bool FPermiteLoginDuranteAtualizacao(const QString& Usuario)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    if (parametros->RetornaParaDiv(QStringLiteral("ATUALIZANDO_BD"))->GetCampoInteger() != 1)
        return true;
    if (Usuario == QLatin1String("ADMIN")) {
        parametros->GravaParaDiv(QStringLiteral("ATUALIZANDO_BD"), QStringLiteral("I"), 0, parametros->Conexao());
        return true;
    }
    const QString maquina = parametros->RetornaParaDiv(QStringLiteral("MAQUINA_ATLZ_BD"))->GetCampoString();
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Existe um processo de atualização de base de dados em andamento sendo realizado pela máquina \"") +
        maquina + QStringLiteral("\".\rPor segurança, o acesso ao sistema não é permitido durante o processo.\r"
                                 "Aguarde um momento e tente novamente."));
    return false;
}

}  // namespace checagensInicio
