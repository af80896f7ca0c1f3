/*
 * Holds the rules and writes behind the fiscal value dialogs, without showing anything itself.
 * Checks answer a message for the caller to display, and an empty text lets the value through. No
 * state is kept between calls; the branch of a new settlement comes from the session, and the IPI
 * functions work on the caller's connection. VerificaCodEnquadramentoIPI has to run before
 * AtualizaEnquadramentoProduto, which stores the code as it receives it.
 */
#include "invoicing/entrydialogs/invoicedata/valores_fiscais_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/entrydialogs/invoicedata/codenquadramentoipi_dao.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/produto/cadastro/produto_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace valoresFiscais {

// Negative values are refused for every kind, before the zero tests. Kinds 1 and 2 need just one
// value above zero, so 0 with 15.00 passes; for other kinds two zeros pass as well.
QString VerificaValoresApuracao(double ValorIcmsSt, double ValorFem, int Tipo, QString& Foco)
{
    QString texto;
    if (ValorIcmsSt < 0)
        texto = u"Valor do ICMS ST deve ser maior que zero."_s;
    else if (ValorFem < 0)
        texto = u"Valor do FEM deve ser maior que zero."_s;
    else if (ValorIcmsSt == 0 && ValorFem == 0 && Tipo == 1)
        texto = u"Valor do ICMS ST ou FEM deve ser maior que zero."_s;
    else if (ValorIcmsSt == 0 && ValorFem == 0 && Tipo == 2)
        texto = u"Para nota de Complemento deverá existir valor de ICMS ST ou FEM maior que zero."_s;
    Foco.clear();
    if (!texto.isEmpty())
        Foco = ValorIcmsSt == 0 ? u"edtValorICMSST"_s : (ValorFem == 0 ? u"edtValorFEM"_s : QString());
    return texto;
}

std::unique_ptr<TNfsaidcapuracaoicmsst> NovaApuracao(const QDate& Periodo, double ValorIcmsSt, double ValorFem,
                                                     const TNfsaidcapuracaoicmsst* Anterior)
{
    auto a = std::make_unique<TNfsaidcapuracaoicmsst>();
    a->SetCodempresa(sessaoAtual::codigoFilial());
    // The day is dropped: any date in March gives March 1 at 00:00. Periodo must be valid, as its
    // year and month are used unchecked.
    a->SetDt_emissao(QDateTime(QDate(Periodo.year(), Periodo.month(), 1), QTime(0, 0)));
    a->SetValoricmsst(ValorIcmsSt);
    a->SetValorfem(ValorFem);
    // Only the kind is taken over from the earlier record. Without one, the new record keeps the
    // kind it was constructed with.
    if (Anterior)
        a->SetTipoApuracao(Anterior->GetTipoApuracao());
    return a;
}

QString PerguntaCodigoBeneficioVazio(const QString& CST, bool Obrigatorio)
{
    QString texto = u"Não foi informado valor para o código do benefício fiscal.\r"_s;
    if (Obrigatorio)
        texto += u"O código de situação tributária informado ("_s + CST + u") exige"_s
                 + u" o código do benefício fiscal."_s;
    else
        texto += u"Códigos de benefício em branco indicarão que para o código "_s
                 + u"tributário correspondente não existe um código definido."_s;
    return texto + u"\r\r"_s + u"Deseja prosseguir?"_s;
}

bool PodeProsseguirCodigoBeneficio(bool Confirmado, const QString& Codigo, bool Obrigatorio, const QString& CST,
                                   const QString& EstadosSemCodigo, const QString& EstadoFilial)
{
    if (!Confirmado)
        return false;
    if (!Codigo.trimmed().isEmpty() || !Obrigatorio)
        return true;
    // The blank test on the state is needed because contains() is true for an empty text, which
    // would let a branch without a state pass. The match is by substring: "PR" is found in
    // "PR,SC".
    return CST == u"90"_s && !EstadoFilial.trimmed().isEmpty() && EstadosSemCodigo.contains(EstadoFilial.trimmed());
}

void GravaCodigoBeneficio(const QString& Estado, const QString& CodProd, const QString& CST, const QString& Codigo)
{
    try {
        TColCodigobeneficio lista;
        auto* c = new TCodigobeneficio;
        c->SetUf(Estado);
        c->SetCodprod(CodProd);
        c->SetCodigotributario(CST);
        c->SetTipocodtributario(0);
        c->SetCodigobeneficio(Codigo);
        lista.Adicionar(c);
        TCodigoBeneficioController* controlador = TCodigoBeneficioController::getInstancia();
        controlador->GravarCodigosBeneficio(&lista, false);
        // A blank code is stored as well, but enables nothing. A state and CST without a
        // configuration are skipped.
        if (!Codigo.trimmed().isEmpty())
            if (auto config = controlador->RetornaConfiguracao(Estado, CST))
                controlador->AtualizarHabilitado(*config, true);
    } catch (const std::exception& e) {
        // TfrmCodBeneficio::btnOKClick searches this text for "Motivo: " to cut out the cause, so
        // the marker must stay.
        throw Exception(u"Ocorreu um erro ao tentar gravar os dados de código de benefício.TfrmCodBeneficio.\rMotivo: "_s
                        + QString::fromUtf8(e.what()));
    }
}

QString VerificaPercentualDiferimento(double Percentual)
{
    // Both limits are allowed: 0 and 100 pass, 100.01 does not.
    return Percentual < 0 || Percentual > 100 ? u"O valor de percentual deve estar entre 0% e 100%."_s : QString();
}

QString VerificaCodEnquadramentoIPI(TSQLConnection* Conexao, QString& Codigo)
{
    if (Codigo.trimmed().isEmpty())
        return u"Código do enquadramento do ipi não pode ficar em branco!"_s;
    // Padding comes before the lookup, so "5" is searched as "005". The caller's text stays padded
    // even when the code is not found.
    Codigo = FStrZero(Codigo, 3);
    if (!TCodenquadramentoipiDao(Conexao).Existe(Codigo))
        return u"Código do enquadramento do ipi não cadastrado!"_s;
    return {};
}

void AtualizaEnquadramentoProduto(TSQLConnection* Conexao, const QString& CodProd, const QString& Codigo)
{
    TProdutoDaoImpl(Conexao).AtualizaEnquadramentoIPI(CodProd, Codigo);
}

}  // namespace valoresFiscais
