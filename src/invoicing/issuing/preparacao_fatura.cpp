#include "invoicing/issuing/preparacao_fatura.h"

#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

using namespace Qt::Literals::StringLiterals;

// --- added by checks and numbering ---
void TPreparacaoFatura::PConfiguraRetencaoImpostos(bool NotaFiscal)
{
    IVisaoFatura& v = m_.Visao();
    try {
        auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
        if (!NotaFiscal) {
            v.Mostrar(u"btnInfRetImpostos"_s, false);
            v.Habilitar(u"btnInfRetImpostos"_s, false);
            TVendaNF* venda = m_.Documento();
            if (venda && venda->RetencoesImpostosProdutos) {
                const double retencoes = formatoBR::lerNumero(v.Texto(u"Retencoes"_s)).value_or(0);
                v.DefinirTexto(u"Retencoes"_s,
                               formatoBR::numero(retencoes - venda->RetencoesImpostosProdutos->GetTotalRetencoes(), 2));
                venda->RetencoesImpostosProdutos.reset();
            }
            return;
        }
        if (m_.FUsaNFe || m_.FUsaNFSe) {
            const QString tipo = m_.Entrada().TpOperacao();
            const bool venda = tipo == u"2"_s || tipo == u"3"_s || tipo == u"C"_s || tipo == u"4"_s;
            v.Mostrar(u"btnInfRetImpostos"_s, paranf->GetInfvaloresretencaoimpostosnfe() == 1 && venda);
            v.Habilitar(u"btnInfRetImpostos"_s, true);
        }
    } catch (const EMovanta& e) {
        throw EMovanta(e.Message() + u"\r"_s + QString::fromLatin1(e.ClassName()));
    }
}
