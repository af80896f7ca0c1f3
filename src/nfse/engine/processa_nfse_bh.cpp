#include "nfse/engine/processa_nfse_bh.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/rotinas_texto.h"
#include "nfse/binding/carregar_nfse.h"
#include "core/log/log.h"
#include "nfse/engine/funcoes_nfse.h"
#include "nfse/engine/sincronizacao_nfse.h"
#include "params/faturamento/paranfse.h"

#include <QDir>
#include <QFile>
#include <cmath>

namespace {

// Rates as the city and the register write them: four decimals.
bool mesmaAliquotaNFSe(double A, double B)
{
    return std::llround(A * 10000) == std::llround(B * 10000);
}

double aliquotaDaRespostaNFSe(const QString& Texto)
{
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double fracao = t.toDouble(&ok);
    return ok ? fracao * 100 : 0;
}

}  // namespace

QString semAcentosNFSe(const QString& Texto) { return FRemoveAcentos(Texto, false); }

QString TClassProcessaNFSeBH::RetornoArmazenado(int Lote, const QString& Erro) const
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT RETORNOXML FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        throw Exception(Erro);
    const QString retorno = q.FieldByName(QStringLiteral("RETORNOXML")).AsString();
    q.Close();
    return retorno;
}

void TClassProcessaNFSeBH::PProcessaRetornoEnvioLoteRPS(int Lote)
{
    const QString retorno =
        RetornoArmazenado(Lote, QStringLiteral("Não foi encontrado o número do lote na tabela COMPLNFSE"));
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const auto resposta = nfse::retEnviarLoteNFSE::LoadTRetEnviarLoteRpsRespostaFromXML(retorno);
    GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    if (mensagens->Count() == 0)
        return;
    const QString erros = ListaErros(*mensagens);
    GravaListaErros(Lote, erros, true);
    if (!LoteVinculadoDocumento(Lote))
        throw Exception(erros);
}

void TClassProcessaNFSeBH::PProcessaRetornoConsSit(int Lote)
{
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    const auto resposta = nfse::retConsSitLoteNFSE::LoadTRetConsultarSituacaoLoteRpsRespostaFromXML(retorno);
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    if (mensagens->Count() == 0)
        AtualizaStatusRPS(Lote, 0, QString(), QString(), resposta->Get_Situacao(), true);
    else
        GravaListaErros(Lote, ListaErros(*mensagens), true);
}

void TClassProcessaNFSeBH::PProcessaRetornoEnvioRPS(int Lote)
{
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar retorno de consulta!"));
    AtualizaStatusRPS(Lote, 0, QString(), QString(), 2, true);
    const bool vinculado = LoteVinculadoDocumento(Lote);
    const auto resposta = nfse::retProcessamentoNFSE::LoadTRetGerarNfseRespostaFromXML(retorno);
    GravaProtocolo(Lote, resposta->Get_Protocolo(), true);
    QString erros;
    if (resposta->Get_ListaMensagemRetorno()->Count() > 0) {
        erros = ListaErros(*resposta->Get_ListaMensagemRetorno());
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (resposta->Get_ListaMensagemRetornoLote()->Count() > 0) {
        erros += ListaErros(*resposta->Get_ListaMensagemRetornoLote());
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (!erros.trimmed().isEmpty())
        return;
    gravaNFSeDoLote(Lote, *resposta->Get_ListaNfse(), vinculado);
}

void TClassProcessaNFSeBH::PProcessaRetornoConsLote(int Lote)
{
    CriarLog(QStringLiteral("NFe"), LogAtivo() ? QStringLiteral("S") : QStringLiteral("N"));
    const QString retorno = RetornoArmazenado(Lote, QStringLiteral("Lote não encontrado ao processar Retorno de Consulta!"));
    const auto resposta = nfse::retProcessamentoNFSE::LoadTRetConsultarLoteRpsRespostaFromXML(retorno);
    const auto gerais = resposta->Get_ListaMensagemRetorno();
    const auto doLote = resposta->Get_ListaMensagemRetornoLote();
    GetLog()->Info(this, QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, MRetorno.ListaMensagemRetorno.Count: %2  "
                                        "MRetorno.ListaMensagemRetornoLote.Count: %3")
                             .arg(Lote)
                             .arg(gerais->Count())
                             .arg(doLote->Count()));
    const bool vinculado = LoteVinculadoDocumento(Lote);
    QString erros;
    if (gerais->Count() > 0) {
        erros = ListaErros(*gerais);
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (doLote->Count() > 0) {
        erros = ListaErros(*doLote);
        GravaListaErros(Lote, erros, true);
        if (!vinculado)
            throw Exception(erros);
    }
    if (!erros.trimmed().isEmpty())
        return;
    try {
        gravaNFSeDoLote(Lote, *resposta->Get_ListaNfse(), vinculado);
    } catch (const std::exception& e) {
        GetLog()->Info(this, QStringLiteral("ProcessaNFSeBH RetornoConsLote: %1, Erro:%2").arg(Lote).arg(MensagemDe(e)));
        throw;
    }
}

void TClassProcessaNFSeBH::gravaNFSeDoRPS(const QString& NumeroNFSe, const QString& CodigoVerificacao,
                                          const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                                          const QString& Xml)
{
    AtualizaDadosLote(NumeroRPS, SerieRPS, TipoRPS, {}, {}, {}, {}, {}, {}, {}, NumeroNFSe, CodigoVerificacao,
                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + Xml, {}, 0);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIENF FROM LOTENFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMERORPS = "
                              ":PNUMERORPS AND SERIERPS = :PSERIERPS AND TIPORPS = :PTIPORPS AND STATUS <> 7");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRPS);
    q.ParamByName(QStringLiteral("PSERIERPS")).SetAsString(SerieRPS);
    q.ParamByName(QStringLiteral("PTIPORPS")).SetAsString(TipoRPS);
    q.Open();
    const QString numNF = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMNF")).AsString();
    const QString serieNF = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("SERIENF")).AsString();
    q.Close();
    // An RPS without invoice keeps its NFS-e: the city issued it; there is
    // only no invoice to number and queue.
    if (numNF.trimmed().isEmpty())
        return;
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE NFSAIDC SET NUMERONFSE = :PNUMERONFSE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF "
                              "= :PNUMNF AND SERIE = :PSERIE");
    u.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    u.ParamByName(QStringLiteral("PNUMNF")).SetAsString(numNF);
    u.ParamByName(QStringLiteral("PSERIE")).SetAsString(serieNF);
    u.ExecSQL();
    DisponibilizaSincronizacao(0, CodEmpresa(), serieNF, numNF);
}

void TClassProcessaNFSeBH::fechaListaDoLote(int Lote, const QString& XmlLista)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE COMPLNFSE SET NFSEGERADA = :PNFSEGERADA, RETORNOXML = NULL WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PNFSEGERADA")).SetAsMemo(XmlLista);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ExecSQL();
}

void TClassProcessaNFSeBH::PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                                            const QString& ArquivoRetorno, const QString& SerieNF)
{
    const TRPSDaNFSe rps = RPSDaNFSe(
        NumeroNFSe, NumNF, SerieNF, QStringLiteral("Número da NFS-e não encontrado ao processar retorno de cancelamento!"));
    const auto resposta = nfse::retCancelamentoNFSE::LoadTRetCancelarNfseResposta(ArquivoRetorno);
    const QString xml = resposta->XML();
    const auto mensagens = resposta->Get_ListaMensagemRetorno();
    if (mensagens->Count() > 0) {
        QString erros;
        bool cancelada = false;
        for (int i = 0; i < mensagens->Count() && !cancelada; ++i) {
            const auto m = mensagens->Get_Item(i);
            erros += m->Get_Codigo() + QStringLiteral(" - ") + semAcentosNFSe(m->Get_Mensagem()) + QLatin1Char('\r');
            cancelada = m->Get_Codigo() == QLatin1String("E79");
        }
        if (!cancelada)
            throw Exception(erros);
    }
    ISincronizacaoNF& sincronizacao = servicoSincronizacaoNF();
    AtualizaStatusRPS(rps.Lote, rps.NumeroRPS.toLongLong(), rps.SerieRPS, rps.TipoRPS, 6, false);
    AtualizaDadosLote(rps.NumeroRPS, rps.SerieRPS, rps.TipoRPS, {}, {}, {}, {}, {}, {}, {}, {}, {},
                      {}, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + xml, 0);
    sincronizacao.AdicionaFilaSincronizacao({2, 1, CodEmpresa(), NumNF, SerieNF});
    sincronizacao.IniciaSincronizacao();
}

QString TClassProcessaNFSeBH::CopiaListaGerada(const QString& CodEmpresa_, int Lote, int& Quantidade)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT NFSEGERADA, QUANTIDADERPS FROM COMPLNFSE WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "LOTE = :PLOTE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa_);
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.Open();
    if (q.IsEmpty())
        return {};
    const QString lista = q.FieldByName(QStringLiteral("NFSEGERADA")).AsString();
    Quantidade = q.FieldByName(QStringLiteral("QUANTIDADERPS")).AsInteger();
    q.Close();
    if (lista.trimmed().isEmpty())
        return {};

    const std::unique_ptr<TParanfse> parametros = TParanfseDao(Conexao).Busca(CodEmpresa());
    const QString pasta = parametros && !parametros->GetDiretorioxml().trimmed().isEmpty()
                              ? parametros->GetDiretorioxml().trimmed()
                              : FDiretorioExecutavel();
    const QString copia =
        QDir(pasta).filePath(QStringLiteral("XML_NFSE_ASSINADO-") + QString::number(Lote) + QStringLiteral(".xml"));
    QFile arquivo(copia);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(copia, arquivo.errorString()));
    arquivo.write(lista.toUtf8());
    return copia;
}

bool TClassProcessaNFSeBH::ConfereAliquotas(const TRNotaList& Notas, int Lote)
{
    bool confere = true;
    for (const TRNota& nota : Notas) {
        if (nota.Aliquota == 0 || nota.CodigoAtividade == QLatin1String("000000000"))
            continue;
        FAtualizaAliquotaAtividade(nota.CodigoAtividade, nota.CodigoMunicipio, nota.Aliquota);
        if (!FAliquotaNotaConfere(nota.NumeroNfse, nota.NumeroRps, Lote, nota.Aliquota))
            confere = false;
    }
    return confere;
}

void TClassProcessaNFSeBH::PVerificaAliquotaISS(const QString& CodEmpresa_, int Lote, QString& Mensagem)
{
    Mensagem.clear();
    int quantidade = 0;
    const QString copia = CopiaListaGerada(CodEmpresa_, Lote, quantidade);
    if (copia.isEmpty())
        return;
    const auto raiz = nfse::nfsexsd::LoadListaNfse(copia);
    TRNotaList notas;
    for (int i = 0; i < quantidade; ++i) {
        const auto inf = raiz->Get_Item(i)->Get_Nfse()->Get_InfNfse();
        const auto servico = inf->Get_Servico();
        TRNota nota;
        nota.NumeroNfse = inf->Get_Numero();
        nota.NumeroRps = inf->Get_IdentificacaoRps()->Get_Numero();
        nota.CodigoMunicipio = QString::number(servico->Get_CodigoMunicipio());
        nota.Aliquota = aliquotaDaRespostaNFSe(servico->Get_Valores()->Get_Aliquota());
        nota.CodigoAtividade =
            TFuncoes::PreencherZerosEsquerda(servico->Get_CodigoTributacaoMunicipio().trimmed().right(9), 9);
        notas.push_back(nota);
    }
    if (!ConfereAliquotas(notas, Lote))
        Mensagem = QStringLiteral(
            "A alíquota de ISS referente ao código da atividade de NFSe vigente difere do cadastro no sistema.");
}

void TClassProcessaNFSeBH::FAtualizaAliquotaAtividade(const QString& CodigoAtividade, const QString& CodigoMunicipio,
                                                      double Aliquota)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT ALIQUOTAISS FROM LISTASERVICOSNFSE WHERE CODIGOATIVIDADE = :PCODIGOATIVIDADE "
                              "AND CODMUNICIPIO = :PCODMUNICIPIO");
    q.ParamByName(QStringLiteral("PCODIGOATIVIDADE")).SetAsString(CodigoAtividade);
    q.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodigoMunicipio);
    q.Open();
    const double atual = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ALIQUOTAISS")).AsFloat();
    q.Close();
    if (mesmaAliquotaNFSe(atual, Aliquota))
        return;
    TSQLQuery u(Conexao);
    u.SQL() << QStringLiteral("UPDATE LISTASERVICOSNFSE SET ALIQUOTAISS = :PALIQUOTA WHERE CODIGOATIVIDADE = "
                              ":PCODIGOATIVIDADE AND CODMUNICIPIO = :PCODMUNICIPIO");
    u.ParamByName(QStringLiteral("PALIQUOTA")).SetAsFloat(Aliquota);
    u.ParamByName(QStringLiteral("PCODIGOATIVIDADE")).SetAsString(CodigoAtividade);
    u.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodigoMunicipio);
    u.ExecSQL();
}

bool TClassProcessaNFSeBH::FAliquotaNotaConfere(const QString& NumeroNfse, const QString& NumeroRps, int Lote,
                                                double Aliquota)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT I.ALIQISS FROM LOTENFSE L JOIN NFSAIDI I ON I.CODEMPRESA = L.CODEMPRESA AND "
                              "I.NUMNF = L.NUMNF AND I.SERIE = L.SERIENF WHERE L.CODEMPRESA = :PCODEMPRESA AND "
                              "L.LOTE = :PLOTE AND L.NUMERORPS = :PNUMERORPS AND L.NUMERONFSE = :PNUMERONFSE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa());
    q.ParamByName(QStringLiteral("PLOTE")).SetAsInteger(Lote);
    q.ParamByName(QStringLiteral("PNUMERORPS")).SetAsString(NumeroRps);
    q.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNfse);
    q.Open();
    bool confere = true;
    for (; confere && !q.Eof(); q.Next())
        confere = mesmaAliquotaNFSe(q.FieldByName(QStringLiteral("ALIQISS")).AsFloat(), Aliquota);
    q.Close();
    return confere;
}
