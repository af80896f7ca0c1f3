/*
 * Gives the computer in use its invoice series, looked up by branch, computer name and serial, and
 * keeps the last number and electronic series stored for a series. The queries run on the shared
 * connection inside comPrefixoSeries, which puts the operation's own message in front of the
 * cause. GravaSerieNumeracao stands apart: it opens its own transaction and handles its own
 * failure, since it must roll back before it raises. The logged branch's integration series ties
 * the numbering rows to older data, namely the branch's old counter and the invoices kept in
 * series "U".
 */
#include "model/fiscal/emissao/gerencia_series_nfe_controller.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/info_maquina.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"

#include <functional>

namespace {

const QString kFalhaSerieFilial = QStringLiteral("Falha ao obter dados de série da filial: ");

TSQLConnection* conexaoSeries()
{
    return TConexao::getInstancia()->GetConexao();
}

// StrToIntDef: a text that is no integer gives the default.
int inteiroOuSerie(const QString& Texto, int Padrao)
{
    // Leading zeros drop out, so "01" and "1" compare as the same series, while "U" or an empty
    // text gives Padrao. The callers choose Padrao to decide whether such a text may count as
    // series 1.
    bool ok = false;
    const int n = Texto.trimmed().toInt(&ok);
    return ok ? n : Padrao;
}

// Comes from the session's logged branch, not from a branch code the caller holds.
QString serieIntegracaoFilial()
{
    return TSessao::getInstancia()->RetornaFilial()->GetSeriesintegra();
}

// T has to be written out at the call, because a lambda cannot be deduced as std::function<T()>.
// The new exception carries just the text of the old one, so its original type is lost to the
// caller.
template <class T>
T comPrefixoSeries(const QString& Prefixo, const std::function<T()>& Acao)
{
    try {
        return Acao();
    } catch (const std::exception& e) {
        throw Exception(Prefixo + MensagemDe(e));
    }
}

}  // namespace

std::unique_ptr<TSeriesnfmaquina> TGerenciaSeriesNFeController::RetornaSerieMaquina()
{
    return comPrefixoSeries<std::unique_ptr<TSeriesnfmaquina>>(kFalhaSerieFilial, [] {
        const QString serial = TInfoMaquina::get()->SerieMaquina().trimmed();
        // The name is cut to 15 characters and trimmed before both the search and the insert.
        // Searching with the uncut name would miss the stored row of a computer with a longer name
        // and insert another one on the next call.
        const QString nome = TInfoMaquina::get()->NomeComputador().left(15).trimmed();
        const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
        TSeriesnfmaquinaDao dao(conexaoSeries());
        if (auto linha = dao.Busca(filial, nome, serial))
            return linha;
        auto linha = std::make_unique<TSeriesnfmaquina>();
        linha->SetCodempresa(filial);
        const QString integra = serieIntegracaoFilial().trimmed();
        bool inteiro = false;
        integra.toInt(&inteiro);
        // A numeric integration series is padded to two digits and limited to the last two
        // characters, so "5" becomes "05". Text that is no integer, or an empty one, falls back to
        // "01".
        linha->SetSerie(inteiro ? TFuncoes::PreencherZerosEsquerda(integra, 2).right(2) : QStringLiteral("01"));
        linha->SetNomemaquina(nome);
        linha->SetSerialHD(serial);
        dao.Inserir(*linha);
        return linha;
    });
}

void TGerenciaSeriesNFeController::GravaSerieNumeracao(TSeriesnfmaquina& Linha, int Numero,
                                                       const QString& SerieEletronica)
{
    TConexao* conexao = TConexao::getInstancia();
    try {
        // The two DAOs and the audit log below are given this same connection, so rows and audit
        // entries are confirmed or cancelled together.
        conexao->IniciarTransacao();
        TSQLConnection* cn = conexao->GetConexao();
        TSeriesnfmaquinaDao maquinas(cn);
        TNumeracaoserienfeDao numeracoes(cn);
        TLogBO* log = TLogBO::getInstancia();

        // The row is searched again by its three keys, because Linha may come from
        // RetornaSerieMaquina with Id 0. There are three outcomes: no row inserts one, a different
        // series updates it, and an equal series writes neither row nor audit.
        const auto achada = maquinas.Busca(Linha.GetCodempresa(), Linha.GetNomemaquina(), Linha.GetSerialHD());
        if (!achada) {
            maquinas.Inserir(Linha);
            log->RegistraLog(QStringLiteral("SeriesNfMaquina"), QString::number(Linha.GetId()),
                             QStringLiteral("Criação do registro para filial: ") + Linha.GetCodempresa()
                                 + QStringLiteral(" / Maquina: ") + Linha.GetNomemaquina(),
                             0, cn);
        } else if (achada->GetSerie() != Linha.GetSerie()) {
            // The stored row's Id goes into Linha before the update, and the caller's object keeps
            // it afterwards. The old series stays readable in achada for the audit text.
            Linha.SetId(achada->GetId());
            maquinas.Atualizar(Linha);
            log->RegistraLog(QStringLiteral("SeriesNfMaquina"), QString::number(achada->GetId()),
                             QStringLiteral("Alteração do Serie para filial: ") + achada->GetCodempresa()
                                 + QStringLiteral(" / Maquina: ") + achada->GetNomemaquina()
                                 + QStringLiteral(" / Serie: De ") + achada->GetSerie() + QStringLiteral(" para ")
                                 + Linha.GetSerie(),
                             2, cn);
        }

        // The search uses the series Linha carries now. When the computer moves from "01" to "02",
        // Numero goes to the row of "02" and the row of "01" stays as it was.
        auto numeracao = numeracoes.Busca(Linha.GetCodempresa(), Linha.GetSerie());
        if (numeracao) {
            if (numeracao->GetNumero() != Numero || numeracao->GetSerieEletronica() != SerieEletronica) {
                // The audit entry is written before the setters run, since its "De ... para ..."
                // text needs the old number. For 120 changed to 150 it reads "De 120 para 150";
                // after SetNumero both sides would show 150.
                log->RegistraLog(QStringLiteral("Numeracaoserienfe"), QString::number(numeracao->GetId()),
                                 QStringLiteral("Alteração do Número da NF para filial: ") + Linha.GetCodempresa()
                                     + QStringLiteral(" / Serie: ") + Linha.GetSerie()
                                     + QStringLiteral(" / Número NF: De ") + QString::number(numeracao->GetNumero())
                                     + QStringLiteral(" para ") + QString::number(Numero),
                                 2, cn);
                numeracao->SetNumero(Numero);
                numeracao->SetSerieEletronica(SerieEletronica);
                numeracoes.Atualizar(*numeracao);
            }
        } else {
            TNumeracaoserienfe nova;
            nova.SetCodempresa(Linha.GetCodempresa());
            nova.SetSerie(Linha.GetSerie());
            nova.SetNumero(Numero);
            nova.SetSerieEletronica(SerieEletronica);
            numeracoes.Inserir(nova);
            log->RegistraLog(QStringLiteral("Numeracaoserienfe"), QString::number(nova.GetId()),
                             QStringLiteral("Criação do Registro para filial: ") + Linha.GetCodempresa()
                                 + QStringLiteral(" / Serie: ") + Linha.GetSerie() + QStringLiteral(" / Número NF: ")
                                 + QString::number(Numero),
                             0, cn);
        }
        conexao->ConfirmarTransacao();
    } catch (const std::exception& e) {
        // The message is taken first and raised after the rollback attempt, so an error in
        // CancelarTransacao cannot replace the reason the save failed.
        const QString motivo = MensagemDe(e);
        try {
            conexao->CancelarTransacao();
        } catch (const std::exception&) {
            // The cause of the failure is what the user needs to see.
        }
        throw Exception(kFalhaSerieFilial + motivo);
    }
}

int TGerenciaSeriesNFeController::RetornaUltimoNumero(const TSeriesnfmaquina& Linha, const QString& Serie)
{
    return comPrefixoSeries<int>(QStringLiteral("Falha ao obter último número de NFe: "), [&] {
        // An empty Serie means the row's own series; the resolved value serves both the numbering
        // search and the comparison with the integration series.
        const QString serie = Serie.isEmpty() ? Linha.GetSerie() : Serie;
        TSQLConnection* cn = conexaoSeries();
        if (const auto numeracao = TNumeracaoserienfeDao(cn).Busca(Linha.GetCodempresa(), serie))
            return numeracao->GetNumero();
        // Without a numbering row, the old counter, which is searched by branch alone, stands in
        // for just one series. Both sides default to 1: series "01" with an empty integration
        // series compares 1 with 1 and takes the old counter, while "02" against "1" gives 0.
        const auto antigo = TNumernfDao(cn).Busca(Linha.GetCodempresa());
        if (antigo && inteiroOuSerie(serie, 1) == inteiroOuSerie(serieIntegracaoFilial(), 1))
            return antigo->GetNumnf();
        return 0;
    });
}

bool TGerenciaSeriesNFeController::SerieUsadaEmOutraMaquina(const TSeriesnfmaquina& Linha, QString& Maquina)
{
    return comPrefixoSeries<bool>(kFalhaSerieFilial, [&] {
        const auto lista = TSeriesnfmaquinaDao(conexaoSeries())
                               .Listar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND SERIE = :SERIE"),
                                                    {{QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
                                                     {QStringLiteral("SERIE"), Linha.GetSerie()}}));
        // A row counts as another computer when its name or its serial differs, so two computers
        // with the same name are still told apart. The first such row ends the search; Maquina is
        // left untouched when the result is false.
        for (int i = 0; lista && i < lista->Count(); ++i) {
            const TSeriesnfmaquina* outra = lista->Get(i);
            if (outra->GetNomemaquina() != Linha.GetNomemaquina() || outra->GetSerialHD() != Linha.GetSerialHD()) {
                Maquina = outra->GetNomemaquina();
                return true;
            }
        }
        return false;
    });
}

bool TGerenciaSeriesNFeController::ExisteNotaNumero(const QString& Codempresa, const QString& Serie, int Numero)
{
    return comPrefixoSeries<bool>(
        QStringLiteral("Falha ao verificar disponibilidade de número de Nota Fiscal: "), [&] {
            TNfsaidcDao dao(conexaoSeries());
            // Invoice numbers are searched as text of eight digits, so 123 is looked up as
            // "00000123".
            const QString numero = TFuncoes::PreencherZerosEsquerda(QString::number(Numero), 8);
            if (dao.Busca(Codempresa, numero, Serie, false))
                return true;
            // The defaults differ on purpose of the comparison: a Serie that is no integer becomes
            // 0, while such an integration series becomes 1. So "U" does not pass as series 1, but
            // "01" with an empty integration series does, and the number is then also searched in
            // series "U".
            return inteiroOuSerie(Serie, 0) == inteiroOuSerie(serieIntegracaoFilial(), 1)
                   && dao.Busca(Codempresa, numero, QStringLiteral("U"), false) != nullptr;
        });
}

int TGerenciaSeriesNFeController::RetornaUltimaNotaEmitida(const QString& Codempresa, const QString& Serie)
{
    return comPrefixoSeries<int>(QStringLiteral("Falha ao retorna número da ultima nota emitida: "), [&] {
        return TNfsaidcDao(conexaoSeries()).RetornaUltimoNumero(Codempresa, Serie);
    });
}

void TGerenciaSeriesNFeController::RetornaSerieEletronica(const TSeriesnfmaquina& Linha, const QString& Serie,
                                                          QString& SerieEletronica)
{
    // Cleared before the query, so that a failure does not leave the caller with the electronic
    // series of an earlier call.
    SerieEletronica.clear();
    SerieEletronica = comPrefixoSeries<QString>(QStringLiteral("Falha ao obter a série eletrônica: "), [&] {
        const auto numeracao =
            TNumeracaoserienfeDao(conexaoSeries()).Busca(Linha.GetCodempresa(), Serie.isEmpty() ? Linha.GetSerie() : Serie);
        return numeracao ? numeracao->GetSerieEletronica() : QString();
    });
}

bool TGerenciaSeriesNFeController::ExisteSerieEletronica(const QString& SerieEletronica, const QString& Codempresa)
{
    return comPrefixoSeries<bool>(QStringLiteral("Falha ao verificar existência da série eletrônica: "), [&] {
        return TNumeracaoserienfeDao(conexaoSeries()).ExisteSerieEletronica(SerieEletronica, Codempresa);
    });
}
