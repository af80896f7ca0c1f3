/*
 * Checks the typed fields of a referenced process, turns them into a row and stores or queries it.
 * Confere reports the first refusal and completes the date in place; Linha then builds the row
 * from those same fields, so it expects Confere to have accepted them. Inclui and Altera write
 * that row through a DAO made for the call. The register kind set at construction decides the
 * nature list, whether the judicial fields count, and which rows Filtra returns.
 */
#include "registers/taxes/cadastro_processo_referenciado_bo.h"

#include "core/datas/date_util.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"
#include "params/faturamento/cdoperc.h"
#include "registers/taxes/processoreferenciado_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A screen selection holds the position in this list, while the stored value is the code at the
// start of the text. The two differ because the codes have gaps: position 9 is code 12 and
// position 16 is code 99. Reordering entries is harmless to stored rows, but changing the leading
// digits is not.
const QStringList kNaturezas1010 = {
    u"01 - Decisão judicial transitada em julgado, a favor da pessoa jurídica."_s,
    u"02 - Decisão judicial não transitada em julgado, a favor da pessoa jurídica."_s,
    u"03 - Decisão judicial oriunda de liminar em mandado de segurança."_s,
    u"04 - Decisão judicial oriunda de liminar em medida cautelar."_s,
    u"05 - Decisão judicial oriunda de antecipação de tutela."_s,
    u"06 - Decisão judicial vinculada a depósito administrativo ou judicial em montante integral."_s,
    u"07 - Medida judicial em que a pessoa jurídica não é o autor."_s,
    u"08 - Súmula vinculante aprovada pelo STF ou STJ."_s,
    u"09 - Decisão judicial oriunda de liminar em mandado de segurança coletivo."_s,
    u"12 - Decisão judicial não transitada em julgado, a favor da pessoa jurídica - Exigibilidade suspensa de "
    u"contribuição."_s,
    u"13 - Decisão judicial oriunda de liminar em mandado de segurança - Exigibilidade suspensa de contribuição."_s,
    u"14 - Decisão judicial oriunda de liminar em medida cautelar - Exigibilidade suspensa de contribuição."_s,
    u"15 - Decisão judicial oriunda de antecipação de tutela - Exigibilidade suspensa de contribuição."_s,
    u"16 - Decisão judicial vinculada a depósito administrativo ou judicial em montante integral - Exigibilidade "
    u"suspensa de contribuição."_s,
    u"17 - Medida judicial em que a pessoa jurídica não é o autor - Exigibilidade suspensa de contribuição."_s,
    u"19 - Decisão judicial oriunda de liminar em mandado de segurança coletivo - Exigibilidade suspensa de "
    u"contribuição."_s,
    u"99 - Outros."_s,
};

const QStringList kNaturezas1020 = {
    u"01 - Processo Administrativo de Consulta"_s, u"02 - Despacho Decisório"_s,
    u"03 - Ato Declaratório Executivo"_s,          u"04 - Ato Declaratório Interpretativo"_s,
    u"05 - Decisão Administrativa de DRJ ou do CARF"_s, u"06 - Auto de Infração"_s,
    u"99 - Outros"_s,
};

const QString kDataProcessoEmBranco = u"  /  /    "_s;

// An empty string counts as blank too, since the loop finds nothing to reject.
bool dataProcessoEmBranco(const QString& Data)
{
    for (const QChar c : Data)
        if (c != u' ' && c != u'/')
            return false;
    return true;
}

}  // namespace

TCadastroProcessoReferenciadoBO::TCadastroProcessoReferenciadoBO(TSQLConnection* Conexao, QString NumReg)
    : conexao_(Conexao), numReg_(std::move(NumReg))
{
}

QStringList TCadastroProcessoReferenciadoBO::Naturezas(const QString& NumReg)
{
    // Any kind other than "1010" gets the administrative list, not just "1020".
    return NumReg == kAcaoJudicial ? kNaturezas1010 : kNaturezas1020;
}

QString TCadastroProcessoReferenciadoBO::CodigoNatureza(const QString& Texto)
{
    // "01 - Despacho" gives "01 " and then "01", so an entry must keep its two-digit code followed
    // by a blank.
    return Texto.left(3).trimmed();
}

int TCadastroProcessoReferenciadoBO::IndiceNatureza(const QString& NumReg, const QString& Codigo)
{
    const QStringList lista = Naturezas(NumReg);
    // Under "1010", code "12" gives 9. A result of 0 means either code "01" or a code the list
    // lacks, so the caller cannot tell them apart.
    for (int i = 0; i < lista.size(); ++i)
        if (CodigoNatureza(lista[i]) == Codigo.trimmed())
            return i;
    return 0;
}

QString TCadastroProcessoReferenciadoBO::NaturezaConsulta(const QString& NumReg, const QString& Codigo)
{
    QString texto = Naturezas(NumReg).value(IndiceNatureza(NumReg, Codigo));
    // The full stop is cut from a copy; the shared list keeps it.
    if (NumReg == kAcaoJudicial && Codigo.trimmed() == u"12"_s && texto.endsWith(u'.'))
        texto.chop(1);
    return texto;
}

QString TCadastroProcessoReferenciadoBO::ConfereTexto(Campo campo, const QString& Texto) const
{
    if (!Texto.trimmed().isEmpty())
        return {};
    // The kind is not looked at here, so Confere decides which fields to ask about. Natureza and
    // Data fall to the default and pass, as they have checks of their own.
    switch (campo) {
    case Campo::NumProc:
        return u"Informe a identificação do número do processo da ação judicial."_s;
    case Campo::SecJud:
        return u"Informe a identificação da seção judiciária da ação judicial."_s;
    case Campo::Vara:
        return u"Informe a identificação da vara da ação judicial."_s;
    case Campo::Descricao:
        return u"Informe a descrição resumida dos efeitos tributários para a ação judicial."_s;
    default:
        return {};
    }
}

QString TCadastroProcessoReferenciadoBO::ConfereData(QString& Data)
{
    // A blank date skips the completion, which would otherwise fail it, and goes straight to
    // ValidarData.
    if (!dataProcessoEmBranco(Data)) {
        const QString completa = TDateUtil::CompletarDataHoje(Data);
        if (completa.isEmpty()) {
            Data.clear();
            return u"Data de operação inválida."_s;
        }
        Data = completa;
    }
    try {
        // Both blank forms, the empty text and the bare separators, reach the validation as the
        // same mask. It refuses by throwing, and the catch turns that into the returned text.
        TDateUtil::ValidarData(dataProcessoEmBranco(Data) ? kDataProcessoEmBranco : Data, u"Data de operação"_s);
    } catch (const std::exception& e) {
        Data.clear();
        return MensagemDe(e);
    }
    return {};
}

TCadastroProcessoReferenciadoBO::TRecusa TCadastroProcessoReferenciadoBO::Confere(TCampos& Campos) const
{
    // The field is filled in even when the text passes, so Aceita() would be false for an accepted
    // entry. That is why the loop below tests Texto instead.
    const auto texto = [this](Campo campo, const QString& Texto) {
        return TRecusa{campo, ConfereTexto(campo, Texto)};
    };
    QList<TRecusa> ordem;
    ordem << texto(Campo::NumProc, Campos.NumProc);
    if (AcaoJudicial())
        ordem << texto(Campo::SecJud, Campos.SecJud) << texto(Campo::Vara, Campos.Vara);
    // The order of the list decides which refusal the user sees first when several fields are
    // empty.
    for (const TRecusa& r : ordem)
        if (!r.Texto.isEmpty())
            return r;
    if (Campos.Natureza < 0)
        return {Campo::Natureza, u"Informe o indicador da natureza da ação judicial."_s};
    // Reached only when the earlier checks pass, so a refusal above leaves the typed date as it
    // was.
    if (QString t = ConfereData(Campos.Data); !t.isEmpty())
        return {Campo::Data, t};
    if (AcaoJudicial())
        if (QString t = ConfereTexto(Campo::Descricao, Campos.Descricao); !t.isEmpty())
            return {Campo::Descricao, t};
    // The default value carries Campo::Nenhum, which is what makes Aceita() true.
    return {};
}

TProcessoreferenciado TCadastroProcessoReferenciadoBO::Linha(const TCampos& Campos) const
{
    TProcessoreferenciado p;
    p.SetNum_reg(numReg_);
    p.SetNum_proc(Campos.NumProc.trimmed());
    // For administrative processes these three keep the row's defaults, even if the fields hold
    // text.
    if (AcaoJudicial()) {
        p.SetSec_jud(Campos.SecJud.trimmed());
        p.SetVara(Campos.Vara.trimmed());
        p.SetDesc_dec_jud(Campos.Descricao.trimmed());
    }
    // With no nature chosen (-1), value() gives an empty text and so an empty code, instead of
    // reading outside the list.
    p.SetInd_nat_acao(CodigoNatureza(Naturezas(numReg_).value(Campos.Natureza)));
    // Text that cannot be read as a date becomes a null QDate.
    p.SetData(conversaoTexto::lerData(Campos.Data).value_or(QDate()));
    return p;
}

QString TCadastroProcessoReferenciadoBO::Inclui(const TProcessoreferenciado& Processo)
{
    TProcessoreferenciadoDAO dao(conexao_);
    if (dao.RetornarPorNumero(numReg_, Processo.GetNum_proc()))
        return u"Processo "_s + Processo.GetNum_proc() + u" já está cadastrado!\r"_s +
               u"Informe um novo número de processo ou altere o cadastro."_s;
    dao.Inserir(Processo);
    return {};
}

void TCadastroProcessoReferenciadoBO::Altera(const TProcessoreferenciado& Processo)
{
    TProcessoreferenciadoDAO(conexao_).Atualizar(Processo);
}

bool TCadastroProcessoReferenciadoBO::EmUso(int Id)
{
    // The operation types are queried only when the DAO finds no use of its own.
    if (TProcessoreferenciadoDAO(conexao_).EmUso(Id))
        return true;
    // The C111 identification of an operation type is text.
    return !TCdopercDaoImpl(conexao_)
                .Codigos(TCondicaoSQL(u"IDENTIFICACAOPROCESSOC111 = :ID"_s, {{u"ID"_s, QString::number(Id)}}))
                .isEmpty();
}

void TCadastroProcessoReferenciadoBO::Exclui(int Id)
{
    TProcessoreferenciadoDAO(conexao_).Excluir(numReg_, Id);
}

std::unique_ptr<TColProcessoreferenciado> TCadastroProcessoReferenciadoBO::Filtra(const QDate& Inicio,
                                                                                 const QDate& Fim)
{
    TCondicaoSQL onde(u"NUM_REG = :NUM_REG"_s, {{u"NUM_REG"_s, numReg_}});
    // The period applies only when both dates are valid; with one missing, every process of the
    // kind qualifies.
    if (Inicio.isValid() && Fim.isValid()) {
        onde.Texto += u" AND DATA BETWEEN :INICIO AND :FIM"_s;
        onde.Parametros << qMakePair(u"INICIO"_s, QVariant(Inicio)) << qMakePair(u"FIM"_s, QVariant(Fim));
    }
    return TProcessoreferenciadoDAO(conexao_).RetornarLista(onde);
}
