/*
 * Mails a branch's fiscal-note XMLs for a period to the configured recipients, as a background
 * job. TThreadEnvioXML opens a connection and calls Executar, which loads the settings and period,
 * raises an in-process flag, validates, and then downloads, zips and mails each enabled note type
 * in turn. The types share one work folder, pasta_, emptied before each download. Helpers mostly
 * log their errors and return false or null, so Executar can lower the flag and record the sending
 * only after complete success.
 */
#include "access/filiais/envio_email_controller.h"

#include "access/filiais/cadastro_filiais_dao.h"
#include "access/usuarios/cadusua_dao.h"

#include "access/filiais/texto_email_xml.h"
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/log/log_arquivo.h"
#include "core/rede/config_mail.h"
#include "core/rede/recepcao_nf_service.h"
#include "core/rede/tarefas_segundo_plano.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/email_sender.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace {

// ValidarEnvio compares dates in this textual form, and ProcessarTipo strips its slashes to build
// a file name.
const QString kFormatoDataEnvio = QStringLiteral("dd/MM/yyyy");

QString textoDataEnvio(const QDate& data)
{
    return data.toString(kFormatoDataEnvio);
}

// The zero date as text marks "no period": when both ends hold it, there is nothing to send.
QString semPeriodoEnvio()
{
    return textoDataEnvio(datas::dataZero().date());
}

// A name taken from the store's answer must stay a plain file name inside
// the work folder.
QString nomeArquivoNota(const QString& nome)
{
    // Refusing a leading dot also covers "..", and a null character could cut the path short in
    // system calls.
    if (nome.contains(u'/') || nome.contains(u'\\') || nome.startsWith(u'.') || nome.contains(QChar(0)))
        throw Exception(QStringLiteral("Nome de arquivo inválido na resposta: ") + nome);
    return nome;
}

void gravarXmlNota(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                        + f.errorString());
    // The text is encoded before writing because the check below compares bytes: an accented
    // letter takes more than one byte in UTF-8.
    const QByteArray dados = (texto + QStringLiteral("\r\n")).toUtf8();
    if (f.write(dados) != dados.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                        + f.errorString());
}

}  // namespace

// The work folder carries the branch code, for example tmp_xml_01 for branch "01", so emptying it
// does not touch another branch's files.
TEnvioEmailController::TEnvioEmailController(TSQLConnection* Conexao, const QString& Usuario,
                                             const QString& CodEmpresa)
    : conexao_(Conexao),
      codEmpresa_(CodEmpresa),
      usuario_(Usuario),
      pasta_(plataforma::pastaPrograma() + QStringLiteral("tmp_xml_") + CodEmpresa)
{
}

TConfgEnvioEmail TEnvioEmailController::CarregarConfiguracao()
{
    TConfgEnvioEmail c;
    const auto paranf = TParametrosBO::NovaInstancia(conexao_)->BuscaParanf();
    // Without a parameter record, these fields keep the defaults of TConfgEnvioEmail.
    if (paranf) {
        c.Ativo = paranf->GetEnvXML_Ativo() == 1;
        c.CodEmpresas = paranf->GetEnvXML_CodEmpresas();
        c.IntervaloDias = paranf->GetEnvXML_IntervaloDias();
        c.TipoEnvio = paranf->GetEnvXML_TipoEnvio();
        c.EnviaNFe = paranf->GetEnvXML_TpNfe() == 1;
        c.EnviaNFCe = paranf->GetEnvXML_TpNfce() == 1;
        c.EnviaNFSe = paranf->GetEnvXML_TpNfse() == 1;
        c.Destinatarios = paranf->GetEnvXML_EmailDestinatarios();
    }
    // The zero date stands in for a branch that is missing or has no valid last sending, which
    // makes it count as long overdue.
    c.DataUltimoDisparo = datas::dataZero().date();
    if (const auto filial = TFiliaisDao(conexao_).Busca(codEmpresa_)) {
        const QDateTime ultimo = filial->GetEnvXML_Data_Ult_Disparo();
        if (ultimo.isValid())
            c.DataUltimoDisparo = ultimo.date();
    }
    c.CodEmpresa = codEmpresa_;
    c.Usuario = usuario_;
    // This must follow the assignments above, because it reads TipoEnvio, IntervaloDias and
    // DataUltimoDisparo.
    CalcularPeriodo(c, relogio::hoje());
    return c;
}

// Sets both ends of the period, or leaves both at the "no period" mark when no sending is due or
// TipoEnvio is neither 0 nor 1. Hoje is a parameter, so the result does not depend on the clock.
void TEnvioEmailController::CalcularPeriodo(TConfgEnvioEmail& Config, const QDate& Hoje)
{
    Config.DataInicial = semPeriodoEnvio();
    Config.DataFinal = semPeriodoEnvio();
    const QDate ultimo = Config.DataUltimoDisparo.isValid() ? Config.DataUltimoDisparo : datas::dataZero().date();
    try {
        if (Config.TipoEnvio == 0) {
            // Type 0 sends the whole previous month, and IntervaloDias is the first day of the
            // month on which that may happen. With 5, a last sending on 07/02/2024 and today
            // 10/03/2024, the period is 01/02/2024 to 29/02/2024.
            if (ultimo < Hoje && Hoje.day() >= Config.IntervaloDias && Hoje.month() != ultimo.month()) {
                // Going to day 1 before stepping back avoids month-length trouble and crosses the
                // year: 15/01/2024 gives 01/12/2023.
                const QDate primeiro = QDate(Hoje.year(), Hoje.month(), 1).addMonths(-1);
                Config.DataInicial = textoDataEnvio(primeiro);
                Config.DataFinal = textoDataEnvio(primeiro.addDays(primeiro.daysInMonth() - 1));
            }
        } else if (Config.TipoEnvio == 1) {
            const QDate ontem = Hoje.addDays(-1);
            // Type 1 sends once IntervaloDias full days have passed, counting the day of the last
            // sending. With 7 and a last sending on 01/03, fim is 07/03: nothing is due on 07/03,
            // and on 08/03 the period is 01/03 to 07/03. A later run stretches the end to its own
            // yesterday. The start repeats no day, since a run only reaches the day before it.
            const QDate fim = ultimo.addDays(Config.IntervaloDias - 1);
            if (fim <= ontem) {
                Config.DataInicial = textoDataEnvio(ultimo);
                Config.DataFinal = textoDataEnvio(ontem);
            }
        }
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(NomeClasse(), QStringLiteral("Erro ao gerar datas Inicial/Fim. Motivo:") + MensagemDe(e));
        // Both ends are reset so that an error between the two assignments cannot leave half a
        // period.
        Config.DataInicial = semPeriodoEnvio();
        Config.DataFinal = semPeriodoEnvio();
    }
}

QString TEnvioEmailController::LerEmProcessamento()
{
    return TCadastroFiliaisDao(conexao_).EnvioXmlEmProcessamento(codEmpresa_);
}

// Failure is returned rather than thrown, which lets Executar call this from its own catch block.
bool TEnvioEmailController::AtualizarEmProcessamento(const QString& Valor)
{
    try {
        TCadastroFiliaisDao(conexao_).GravaEnvioXmlEmProcessamento(codEmpresa_, Valor);
        return true;
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this,
                              QStringLiteral("Erro ao atualizar registro em processamento. Motivo:") + MensagemDe(e));
        return false;
    }
}

bool TEnvioEmailController::RegistrarDisparo()
{
    try {
        TCadastroFiliaisDao(conexao_).RegistraDisparoEnvioXml(codEmpresa_, relogio::hoje(), usuario_);
        return true;
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Erro ao atualizar último Envio. Motivo:") + MensagemDe(e));
        return false;
    }
}

// The checks are cumulative: once one fails, the later ones are skipped through short-circuiting,
// though the period is logged either way.
bool TEnvioEmailController::ValidarEnvio(const TConfgEnvioEmail& Config)
{
    bool valido = Config.CodEmpresas.contains(codEmpresa_);
    if (valido) {
        valido = TCadusuaDao(conexao_).DisparaEnvioXml(usuario_);
    }
    valido = valido && !Config.Destinatarios.trimmed().isEmpty();
    // The desktop's mail program needs a user at the screen.
    valido = valido
             && TIniFile(configMail::arquivo()).ReadString(QStringLiteral("Email"), QStringLiteral("OpcaoEnvio"))
                    != QLatin1String("1");
    GetLogArquivo()->Info(this, QStringLiteral("Período Calculado:") + Config.DataInicial + QStringLiteral(" - ")
                                    + Config.DataFinal);
    // Both ends must be tested together. For a type 1 branch that has never sent, the start is
    // itself the zero date, yet the end is a real day and the period is valid.
    valido = valido && !(Config.DataInicial == semPeriodoEnvio() && Config.DataFinal == semPeriodoEnvio());
    if (valido)
        GetLogArquivo()->Info(this, QStringLiteral("Dados validados, pronto para iniciar."));
    return valido;
}

// Returns true only when every enabled type was sent, the flag was lowered and the sending was
// recorded. No std::exception leaves this method; the reason goes to the log.
bool TEnvioEmailController::Executar()
{
    bool emProcessamento = false;
    try {
        const TConfgEnvioEmail config = CarregarConfiguracao();
        // "S" means another run holds the flag. Returning here, before emProcessamento is set,
        // leaves that run's flag alone.
        if (LerEmProcessamento() == QLatin1String("S"))
            return false;
        if (!AtualizarEmProcessamento(QStringLiteral("S")))
            return false;
        // From here on this run owns the flag, and each way out has to set it back to "N".
        emProcessamento = true;

        const auto paranfe = TParametrosBO::NovaInstancia(conexao_)->BuscaParanfe(codEmpresa_);
        // Only "2" selects HOMOLOGACAO; any other value, or no parameter record, means PRODUCAO.
        ambiente_ = paranfe && paranfe->GetTipoambiente().trimmed() == QLatin1String("2")
                        ? QStringLiteral("HOMOLOGACAO")
                        : QStringLiteral("PRODUCAO");
        // Fills cnpj_, which both the note query and the archive name need later.
        TFiliaisDao(conexao_).RetornaCnpj(codEmpresa_, cnpj_);

        if (!ValidarEnvio(config)) {
            AtualizarEmProcessamento(QStringLiteral("N"));
            return false;
        }

        bool enviados = true;
        // The tipo text does several jobs: it is the type asked of the service, part of the
        // archive name and the key for the mail subject. Changing one means checking all three
        // uses.
        const struct {
            bool ativo;
            const char16_t* log;
            const char16_t* tipo;
        } tipos[] = {
            {config.EnviaNFe, u"Entrei em NFE.", u"NF_E"},
            {config.EnviaNFCe, u"Entrei em NFCe.", u"NFC_E"},
            {config.EnviaNFSe, u"Entrei em NFSe.", u"NFS_E"},
        };
        try {
            // The first type that fails stops the rest, but mails of earlier types have already
            // gone out.
            for (const auto& t : tipos) {
                if (!t.ativo)
                    continue;
                GetLogArquivo()->Info(this, QString::fromUtf16(t.log));
                if (!ProcessarTipo(config, QString::fromUtf16(t.tipo))) {
                    enviados = false;
                    break;
                }
            }
        } catch (const std::exception& e) {
            GetLogArquivo()->Erro(this, QStringLiteral("Erro ao enviar email. Motivo:") + MensagemDe(e));
            // Errors are caught here, inside the outer try, so the flag and folder clean-up below
            // still runs.
            enviados = false;
        }

        const bool liberado = AtualizarEmProcessamento(QStringLiteral("N"));
        // Cleared so that an exception further down does not make the outer catch lower the flag a
        // second time.
        emProcessamento = false;
        LimparPastaTrabalho();
        // rmdir removes only an empty folder, hence the emptying just before it.
        QDir().rmdir(pasta_);
        // Short-circuiting matters: RegistrarDisparo is not called after a failed sending or a
        // flag that could not be lowered.
        return enviados && liberado && RegistrarDisparo();
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Erro ao enviar email. Motivo:") + MensagemDe(e));
        if (emProcessamento)
            AtualizarEmProcessamento(QStringLiteral("N"));
        return false;
    }
}

// Removes files, hidden ones included, but leaves subfolders. A folder that does not exist lists
// as empty, so calling this before the folder is created is harmless.
void TEnvioEmailController::LimparPastaTrabalho()
{
    const QDir dir(pasta_);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(nome));
}

// Each step needs the files of the one before, so a failure ends the type at once.
bool TEnvioEmailController::ProcessarTipo(const TConfgEnvioEmail& Config, const QString& Tipo)
{
    GetLogArquivo()->Info(this, QStringLiteral("Antes de fazer Download."));
    if (!BaixarXMLs(Config, Tipo))
        return false;
    GetLogArquivo()->Info(this, QStringLiteral("XMLs baixados."));
    QString nome = QStringLiteral("XMLS_") + Tipo + u'_' + cnpj_ + u'_' + Config.DataInicial + u'_' + Config.DataFinal;
    // The dates carry slashes, which nomeArquivoNota would refuse: 01/02/2024 and 29/02/2024
    // become 01022024 and 29022024.
    nome.remove(u'/');
    const QString zip = QDir(pasta_).filePath(nomeArquivoNota(nome + QStringLiteral(".zip")));
    if (!Compactar(zip))
        return false;
    return EnviarParaDestinatarios(Config, Tipo, zip);
}

// Saves every page of notes as XML files and returns the last page read. ProcessarTipo only tests
// the pointer: null means that no note was found or that an error was logged, and both stop the
// type.
std::unique_ptr<TJSONColNota> TEnvioEmailController::BaixarXMLs(const TConfgEnvioEmail& Config, const QString& Tipo)
{
    try {
        // Without this, the XMLs and archive of the previous type would be packed into this one.
        LimparPastaTrabalho();
        if (!QDir().mkpath(pasta_))
            throw Exception(QStringLiteral("Não foi possível criar a pasta ") + pasta_);
        GetLogArquivo()->Info(this, QStringLiteral("Baixando XMLs."));
        const QDir dir(pasta_);
        std::unique_ptr<TJSONColNota> ultima;
        // Pages count from 0, so with TotalPaginas 3 the loop reads 0, 1 and 2 and stops because 2
        // + 1 >= 3. A null or empty answer also ends it, keeping the pages already saved.
        for (int pagina = 0;; ++pagina) {
            auto notas = TRecepcaoNFService::getInstancia()->ConsultarNotas(
                cnpj_, ambiente_, Tipo, Config.DataInicial, Config.DataFinal, QStringLiteral("00000001"),
                QStringLiteral("99999999"), QStringLiteral("01"), QStringLiteral("99"), QString::number(pagina));
            if (!notas || notas->TotalElementos == 0)
                break;
            for (int i = 0; i < notas->Quantidade(); ++i) {
                const TJSONNota* n = notas->Item(i);
                gravarXmlNota(dir.filePath(nomeArquivoNota(n->TipoNFe + QStringLiteral("_AUT_") + n->NumNF + u'_'
                                                           + n->Serie + QStringLiteral(".xml"))),
                              n->Xml);
                // A cancelled note yields a second file, whose CANC_ prefix keeps it from
                // overwriting the authorised XML.
                if (!n->XmlCancelamento.isEmpty())
                    gravarXmlNota(dir.filePath(nomeArquivoNota(QStringLiteral("CANC_") + n->TipoNFe + u'_' + n->NumNF
                                                               + u'_' + n->Serie + QStringLiteral(".xml"))),
                                  n->XmlCancelamento);
            }
            // Copied before the move, because notas is null afterwards.
            const int totalPaginas = notas->TotalPaginas;
            ultima = std::move(notas);
            if (pagina + 1 >= totalPaginas)
                break;
        }
        return ultima;
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Falha ao realizar download da(s) ") + Tipo
                                        + QStringLiteral("(s). Motivo:") + MensagemDe(e));
        return nullptr;
    }
}

// Packs the files of the work folder into ArquivoZip, replacing an existing archive. libzip errors
// are turned into exceptions so that one catch logs them all.
bool TEnvioEmailController::Compactar(const QString& ArquivoZip)
{
    GetLogArquivo()->Info(this, QStringLiteral("Compactando arquivos."));
    try {
        const QDir dir(pasta_);
        const QStringList arquivos = dir.entryList(QDir::Files, QDir::Name);
        int erro = 0;
        zip_t* zip = zip_open(QFile::encodeName(ArquivoZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
        if (!zip)
            throw Exception(QStringLiteral("Não foi possível criar o arquivo ") + ArquivoZip);
        const QString nomeZip = QFileInfo(ArquivoZip).fileName();
        for (const QString& nome : arquivos) {
            // The archive lives in the folder being packed, so a file of its name must not be
            // added to itself.
            if (nome == nomeZip)
                continue;
            const QByteArray caminho = QFile::encodeName(dir.filePath(nome));
            // libzip reads the source only when the archive is closed, so the XML files must stay
            // in place until then.
            zip_source_t* fonte = zip_source_file(zip, caminho.constData(), 0, -1);
            if (!fonte || zip_file_add(zip, nome.toUtf8().constData(), fonte, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
                // A successful zip_file_add hands the source over to the archive; until that
                // happens it has to be freed here.
                if (fonte)
                    zip_source_free(fonte);
                // The message belongs to the archive handle, so it is copied before zip_discard
                // destroys it.
                const QString motivo = QString::fromUtf8(zip_strerror(zip));
                zip_discard(zip);
                throw Exception(motivo);
            }
        }
        // The archive is written when it is closed: it is complete before
        // anything attaches it.
        if (zip_close(zip) != 0) {
            const QString motivo = QString::fromUtf8(zip_strerror(zip));
            // A failed zip_close leaves the handle open, and discarding it is what releases it.
            zip_discard(zip);
            throw Exception(motivo);
        }
        return true;
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Erro ao compactar arquivos. Motivo:") + MensagemDe(e));
        return false;
    }
}

bool TEnvioEmailController::EnviarParaDestinatarios(const TConfgEnvioEmail& Config, const QString& Tipo,
                                                    const QString& ArquivoZip)
{
    try {
        const QString corpo =
            TextoEmailXML(conexao_, codEmpresa_, Config.DataInicial + QStringLiteral(" a ") + Config.DataFinal);
        QString assunto;
        if (Tipo == QLatin1String("NF_E"))
            assunto = QStringLiteral("Notas Fiscais Eletrônicas");
        else if (Tipo == QLatin1String("NFC_E"))
            assunto = QStringLiteral("Notas Fiscais de Consumidor Eletrônicas");
        else
            assunto = QStringLiteral("Notas Fiscais de Serviço Eletrônicas");
        // Each address gets its own mail, and blank entries are skipped: "x; ;y" gives x and y.
        // The first refusal ends the loop, so recipients after it get nothing.
        for (const QString& endereco : Config.Destinatarios.split(u';')) {
            const QString destino = endereco.trimmed();
            if (destino.isEmpty())
                continue;
            if (!EnviarEmail(destino, assunto, false, {ArquivoZip}, corpo)) {
                GetLogArquivo()->Alerta(this, QStringLiteral("Falha ao enviar e-mail ") + Tipo);
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        GetLogArquivo()->Erro(this, QStringLiteral("Erro ao enviar email. Motivo:") + MensagemDe(e));
        return false;
    }
}

// Padrao both picks how the sender is created and is passed on to Enviar. Subject, body and
// attachments must be set before Enviar is called.
bool TEnvioEmailController::EnviarEmail(const QString& Destinatario, const QString& Assunto, bool Padrao,
                                        const QStringList& Anexos, const QString& Corpo)
{
    const auto sender = Padrao ? TEmailSender::CreatePadrao(conexao_) : TEmailSender::Create(conexao_);
    sender->DefinirAssunto(Assunto);
    sender->DefinirCorpo(Corpo);
    sender->DefinirAnexos(Anexos);
    const bool enviado = sender->Enviar(Destinatario, Padrao);
    if (enviado)
        GetLogArquivo()->Info(this, QStringLiteral("E-mail enviado com sucesso."));
    return enviado;
}

void TThreadEnvioXML::Iniciar(const QString& CodEmpresa, const QString& Usuario)
{
    // The strings are captured by value so the task does not depend on the caller's variables.
    segundoPlano::executar([CodEmpresa, Usuario] {
        // The task creates its own connection and keeps it until Executar returns, since the
        // controller holds only a raw pointer. Executar's result is dropped, so failures show only
        // in the log.
        const std::unique_ptr<TSQLConnection> conexao = TConexao::getInstancia()->CriarConexao();
        TEnvioEmailController(conexao.get(), Usuario, CodEmpresa).Executar();
    });
}
