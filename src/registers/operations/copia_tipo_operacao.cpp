#include "registers/operations/copia_tipo_operacao.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether two database paths name one database: the same text (trimmed,
// upper-cased), or the same file on this machine.
bool mesmoBanco(const QString& Um, const QString& Outro)
{
    if (Um.trimmed().toUpper() == Outro.trimmed().toUpper())
        return true;
    const QString a = QFileInfo(Um.trimmed()).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(Outro.trimmed()).canonicalFilePath();
}

const QString kCodigoEmBranco = u"Código da operação não pode ficar em branco!"_s;

}  // namespace

TCopiaTipoOperacao::TCopiaTipoOperacao(TSQLConnection* Local) : local_(Local)
{
    const TConexao::Configuracao c = TConexao::BancoAdicional(u"DATABASEFISCAL"_s);
    if (c.caminho.trimmed().isEmpty() || mesmoBanco(c.caminho, local_->ParamValue(u"Database"_s)))
        return;
    auto conexao = std::make_unique<TSQLConnection>();
    conexao->DriverName = u"Interbase"_s;
    conexao->LoginPrompt = false;
    conexao->DefinirBanco(c.caminho.trimmed(), c.usuario.trimmed(), c.senha.trimmed());
    conexao->Params << u"ServerCharSet=WIN1252"_s;
    try {
        conexao->Open();
    } catch (const std::exception&) {
        // A secondary database that is not reachable is no target: the
        // register works without the copy, as with none configured.
        return;
    }
    remota_ = std::move(conexao);
}

TCopiaTipoOperacao::~TCopiaTipoOperacao() = default;

void TCopiaTipoOperacao::PCopiaCdOperc(const QString& CodOper)
{
    if (!Ativa())
        return;
    try {
        remota_->ExecutarEmTransacao([&] {
            if (CodOper.trimmed().isEmpty())
                throw Exception(kCodigoEmBranco);
            if (!ParametrosDaConexao(local_)->CopiaCdopercPara(remota_.get(), CodOper))
                throw Exception(u"Código de operação não encontrado!"_s);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            u"Ocorreu um erro durante a cópia do Tipo de Operação para o banco de dados secundário:\r"_s
            + MensagemDe(e));
    }
}

void TCopiaTipoOperacao::PApagaCdOpercRemoto(const QString& CodOper)
{
    if (!Ativa())
        return;
    try {
        remota_->ExecutarEmTransacao([&] {
            if (CodOper.trimmed().isEmpty())
                throw Exception(kCodigoEmBranco);
            if (ParametrosDaConexao(local_)->BuscaCdoperc(CodOper))
                throw Exception(u"Código de operação original não foi apagado!"_s);
            TParametrosBO::ExcluiCdopercEm(remota_.get(), CodOper);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            u"Ocorreu um erro durante a exclusão do Tipo de Operação no banco de dados secundário:\r"_s
            + MensagemDe(e));
    }
}
