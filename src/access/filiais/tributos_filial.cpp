#include "access/filiais/tributos_filial.h"

#include "access/filiais/consultas_filial.h"
#include "access/filiais/cadastro_filiais_dao.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranfe.h"

namespace tributosFilial {

bool CstExiste(TCustomConnection* Conexao, const QString& Codigo)
{
    return TConsultasFilial::CstExiste(Conexao, Codigo);
}

bool CsosnExiste(TCustomConnection* Conexao, const QString& Codigo)
{
    return TConsultasFilial::CsosnExiste(Conexao, Codigo);
}

QList<QPair<QString, QString>> CodigosDCTF(TCustomConnection* Conexao, const QString& PisCofins)
{
    return TConsultasFilial::CodigosDCTF(Conexao, PisCofins);
}

QString FCompletaCodigoDCTF(const QString& Codigo)
{
    QString c = Codigo;
    while (c.size() <= 5)
        c.prepend(QLatin1Char('0'));
    return c;
}

QString CodigoRegimeNFeEsperado(const QString& RegimeTributario, int ExcessoSublimite)
{
    if (RegimeTributario.trimmed() == QLatin1String("S"))
        return ExcessoSublimite != 0 ? QStringLiteral("2") : QStringLiteral("1");
    return QStringLiteral("3");
}

bool ImprimeReceberPDV(const QString& CodEmpresa)
{
    const auto paranfe = TParametrosBO::getInstancia()->BuscaParanfe(CodEmpresa);
    return paranfe && paranfe->GetGerarvencpdv().trimmed() == QLatin1String("S");
}

bool FRegimeConflitaNFe(TCustomConnection* Conexao, const QString& CodEmpresa)
{
    const auto paranfe = TParametrosBO::getInstancia()->BuscaParanfe(CodEmpresa);
    if (!paranfe)
        return false;
    const QString ambiente = paranfe->GetTipoambiente().trimmed();
    if (ambiente != QLatin1String("1") && ambiente != QLatin1String("2"))
        return false;
    QString regime;
    int excesso = 0;
    TCadastroFiliaisDao(Conexao).RegimeTributario(CodEmpresa, regime, excesso);
    return paranfe->GetCodregtribut().trimmed() != CodigoRegimeNFeEsperado(regime, excesso);
}

}  // namespace tributosFilial
