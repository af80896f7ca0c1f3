/*
 * Condenses a customer's history into summary figures for purchases or quotes, for payment delays
 * and for cheques. CarregaResumo, AnalisaAtrasos and ResumoCheques each read their rows through
 * consultas_ and their options through parametros_, allowing for parameter objects that come back
 * null. CarregaResumo leaves the totals to Resume and picks the divisor of the monthly average
 * with UsaTresMeses and MesesDesdeCadastro.
 */
#include "finance/history/resumo_historico.h"

#include "core/funcoes/funcoes.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "finance/history/filtro_filial_historico.h"
#include "params/financeiro/paraban.h"
#include "params/financeiro/pararec.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

QDateTime meiaNoiteResumo(const QDate& Dia)
{
    return QDateTime(Dia, QTime(0, 0));
}

TResumoHistorico::TCompraResumo compraResumo(const TConsultasHistoricoResumo::TCompra& C)
{
    return {C.Data, C.Codigo, C.Valor};
}

}  // namespace

TResumoHistorico::TResumoHistorico(TCustomConnection* Conexao, TParametrosBO& Parametros)
    : consultas_(Conexao), parametros_(Parametros)
{
}

TResumoHistorico::TResumoCompras TResumoHistorico::Resume(const QList<TConsultasHistoricoResumo::TCompra>& Compras)
{
    TResumoCompras r;
    if (Compras.isEmpty())
        return r;
    // First and last go by position, so the rows must arrive in date order; nothing here sorts
    // them.
    r.Primeira = compraResumo(Compras.first());
    r.Ultima = compraResumo(Compras.last());
    double maior = 0;
    for (const auto& c : Compras) {
        ++r.Quantidade;
        r.Total += c.Valor;
        // A purchase must exceed the largest so far by more than 0.001, so between equal values
        // the earlier one stays: 100, 250, 250 keeps the second. When no value is above 0.001,
        // Maior keeps its default.
        if (c.Valor - maior > 0.001) {
            maior = c.Valor;
            r.Maior = compraResumo(c);
        }
    }
    r.Media = TFuncoes::Dividir(r.Total, r.Quantidade);
    return r;
}

int TResumoHistorico::MesesDesdeCadastro(const QDateTime& Cadastro, const QDate& Hoje)
{
    // Counts whole blocks of 30 days and never returns less than 1, so the result can be used as a
    // divisor: 100 days give 3, while 20 days or an invalid date give 1. A registration date after
    // today counts by its distance.
    const qint64 dias = Cadastro.isValid() ? std::abs(Cadastro.date().daysTo(Hoje)) : 0;
    const int meses = static_cast<int>(dias / 30);
    return meses == 0 ? 1 : meses;
}

bool TResumoHistorico::UsaTresMeses(bool Opcao, const QDateTime& Cadastro, const QDate& Hoje)
{
    // The limit is strict: at exactly 90 days the answer is still false.
    return Opcao && Cadastro.isValid() && Cadastro.date().daysTo(Hoje) > 90;
}

QString TResumoHistorico::TextoDocumento(const QString& TipoDocto, const QString& CodDocto)
{
    QString texto = TipoDocto;
    if (!CodDocto.trimmed().isEmpty()) {
        // The slash appears only between two filled parts: NF and 123 give NF/123, a blank type
        // adds no slash, and a blank code leaves the type alone.
        if (!TipoDocto.trimmed().isEmpty())
            texto += u"/"_s;
        texto += CodDocto;
    }
    return texto.left(18);
}

TResumoHistorico::TResumoCompras TResumoHistorico::CarregaResumo(const QString& CodCliente, bool Orcamento)
{
    const QString filial = filialFiltroHistorico(parametros_);
    const std::unique_ptr<TParacad> paracad = parametros_.BuscaParacad();
    // Without the parameter object the option counts as off.
    const bool opcao = paracad && paracad->GetHistmedia3meses() == u"S"_s;
    const QDateTime cadastro = consultas_.CabecalhoCliente(CodCliente).DtCadastro;
    const QDate hoje = relogio::hoje();
    const bool tresMeses = UsaTresMeses(opcao, cadastro, hoje);

    if (Orcamento) {
        TResumoCompras r = Resume(consultas_.Orcamentos(CodCliente, filial));
        r.MediaMensal = TFuncoes::Dividir(r.Total, tresMeses ? 3 : MesesDesdeCadastro(cadastro, hoje));
        return r;
    }
    const QStringList operacoes = parametros_.RetornaOperacoesMapaVenda();
    TResumoCompras r = Resume(consultas_.Compras(CodCliente, filial, operacoes));
    if (tresMeses) {
        r.MediaTresMeses = true;
        // The start passed is midnight 90 days back, which matches the divisor of 3: a total of
        // 900 gives 300 a month.
        r.MediaMensal = consultas_.TotalCompras(CodCliente, filial, operacoes, meiaNoiteResumo(hoje.addDays(-90))) / 3;
    } else {
        r.MediaMensal = TFuncoes::Dividir(consultas_.TotalCompras(CodCliente, filial, operacoes),
                                          MesesDesdeCadastro(cadastro, hoje));
    }
    return r;
}

TResumoHistorico::TResumoAtrasos TResumoHistorico::AnalisaAtrasos(const QString& CodCliente)
{
    TResumoAtrasos r;
    const QDateTime hoje = meiaNoiteResumo(relogio::hoje());
    double totalDias = 0;
    int atrasos = 0;
    for (const auto& parte : consultas_.Atrasos(QString(), CodCliente, hoje)) {
        // Each part is rounded to whole days before it is added, so 2.4 and 3.4 make 5, not 6.
        totalDias += std::round(parte.TotalAtraso);
        atrasos += parte.NumeroAtrasos;
        r.MaiorAtraso = std::max(r.MaiorAtraso, static_cast<int>(std::round(parte.MaiorAtraso)));
    }
    // Needs the final MaiorAtraso, so it has to come after the loop; the first document returned
    // is the one shown.
    const auto documentos = consultas_.DocumentosAtraso(QString(), CodCliente, r.MaiorAtraso, hoje);
    if (!documentos.isEmpty())
        r.DocMaiorAtraso = TextoDocumento(documentos.first().first, documentos.first().second);

    const auto pararec = parametros_.RetornaPararec();
    const QString cartorio = pararec ? pararec->GetFormapgtocartorio() : QString();
    for (const auto& m : consultas_.Movimentos(CodCliente)) {
        if (m.TipoMov == u"03"_s) {
            ++r.ProtestoQtde;
            r.ProtestoVlr += m.ValorDocumento;
        }
        // The empty test comes first because, with no payment form set, movements without a form
        // would otherwise match. A reversed movement is left out.
        if (!cartorio.isEmpty() && m.CodFormaPgto == cartorio && m.Estornado != u"S"_s) {
            ++r.CartorioQtde;
            // A movement of 100 with a discount of 10 and interest and fines of 5 adds 95.
            r.CartorioVlr += m.ValorMov - m.ValorDesc + m.JurosMulta;
        }
    }
    r.MediaDeAtrasos = TFuncoes::Dividir(totalDias, atrasos);
    return r;
}

TResumoHistorico::TResumoCheques TResumoHistorico::ResumoCheques(const QString& CodCliente)
{
    TResumoCheques r{};
    // The limit starts from the movement date of the login, or from today when that can't be read,
    // and the parameter's days are added next: the 10th with 3 days becomes the 13th.
    QDate limite = formatoBR::lerData(ValoresLogin().DataMovimento);
    if (!limite.isValid())
        limite = relogio::hoje();
    if (const auto parapdv = parametros_.RetornaParapdv())
        limite = limite.addDays(parapdv->GetDiassegurancabloqcheque());
    const auto parabanco = parametros_.RetornaParabanco();
    const bool factoring = parabanco && parabanco->GetBaixaChequeFactoring() == 1;
    for (const auto& g : consultas_.ResumoCheques(CodCliente, factoring, meiaNoiteResumo(limite))) {
        // Groups count from 1 and the result from 0, so group 3 goes to position 2. A number
        // outside 1 to 5 has no place and is skipped, and a group that doesn't come back keeps its
        // zeros.
        if (g.Referencia < 1 || g.Referencia > 5)
            continue;
        r[g.Referencia - 1] = {g.Quantidade, g.Total};
    }
    return r;
}
