/*
 * Lets the user choose one route, by typed code or from the lookup, and keeps the choice as a
 * string to be read once the dialog has closed. FormCreate fills the lookup and clears the result,
 * so it comes first. After that the code box and the lookup copy their value to each other, and OK
 * closes the dialog only when the code passes the check.
 */
#include "registers/partners/filtra_vendedor.h"

#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "registers/sales/rotas_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterFiltraVendedor = 13;
constexpr int kEscFiltraVendedor = 27;

}  // namespace

TFiltraVendedor::TFiltraVendedor(IVisaoFiltraVendedor& Visao, TCustomConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

void TFiltraVendedor::FormCreate()
{
    auto rotas = TRotasDao(conexao_).Lista();
    // Routes with the same name keep the order in which the DAO listed them.
    std::stable_sort(rotas.begin(), rotas.end(),
                     [](const auto& A, const auto& B) { return A->GetNomerota() < B->GetNomerota(); });
    QList<QPair<QString, QString>> linhas;
    for (const auto& r : rotas)
        linhas << qMakePair(r->GetCodrota().trimmed(), r->GetNomerota().trimmed());
    visao_.DefinirRotas(linhas);
    rotaFiltro_.clear();
}

void TFiltraVendedor::CodRotaChange()
{
    visao_.DefinirChaveRota(visao_.Texto(u"CodRota"_s));
}

void TFiltraVendedor::MostraRotaClick()
{
    visao_.DefinirTexto(u"CodRota"_s, visao_.ChaveRota());
}

void TFiltraVendedor::MostraRotaEnter(int UltimaTecla)
{
    if (UltimaTecla == kEnterFiltraVendedor && visao_.Texto(u"CodRota"_s).trimmed().isEmpty())
        visao_.AbrirListaRotas();
}

void TFiltraVendedor::MostraRotaCloseUp(int UltimaTecla)
{
    if (UltimaTecla != kEscFiltraVendedor && UltimaTecla != kEnterFiltraVendedor)
        visao_.FocarProximo();
}

bool TFiltraVendedor::CodRotaExit2()
{
    const QString campo = u"CodRota"_s;
    if (!visao_.Habilitado(campo) || visao_.Texto(campo).trimmed().isEmpty())
        return true;
    // The code is padded and written back before the search, so a typed "12" is looked up and
    // shown as "00012".
    const QString codigo = FStrZero(visao_.Texto(campo).trimmed(), 5);
    visao_.DefinirTexto(campo, codigo);
    if (!TRotasDao(conexao_).Retorna(codigo)) {
        TMessageUtil::MostrarAlerta(u"Rota não cadastrada !"_s);
        visao_.DefinirTexto(campo, QString());
        visao_.Focar(campo);
        return false;
    }
    return true;
}

void TFiltraVendedor::CodRotaExit(int UltimaTecla)
{
    if (UltimaTecla == kEnterFiltraVendedor)
        CodRotaExit2();
}

void TFiltraVendedor::BtOkClick()
{
    if (!CodRotaExit2())
        return;
    // Read only after the check, which may have rewritten the box with the padded code; an empty
    // box gives the empty result.
    rotaFiltro_ = visao_.Texto(u"CodRota"_s).trimmed();
    visao_.Fechar();
}

void TFiltraVendedor::BtCancelarClick()
{
    rotaFiltro_ = Cancela;
    visao_.Fechar();
}
